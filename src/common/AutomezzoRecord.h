#pragma once
// The vehicle record of Flotta_Automezzi.pro: 37 fields, 3635 bytes.
#include "common/Archive.h"

inline constexpr char ArchivioFlotta[] = "Flotta_Automezzi.pro";

struct AutomezzoFields {
  enum Campo {
    Veicolo, Marca, Modello, Colore, Alimentazione, Targa, Impianti, Telaio, Immatricolazione,
    Cilindrata, Cavalli, DataAcq, PrezzoAcq, Telepass, Posti, Peso, Viacard, Litro, Uso,
    Pneumatici, Assi, Ambientale, Officina, Compagnia, Incidenti, Stato, Conducente, CodFisc,
    Recapito, Disponibile, Note, File01, File02, File03, Desc01, Desc02, Desc03, NumeroCampi
  };
  static constexpr int Size = 3635;
  // Only the kilometres per litre are a number the editor reads as one; the other
  // figures of the card (displacement, price, seats, weight) are free text.
  static constexpr FieldKind N = FieldKind::Numero;
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Veicolo, 50},    {Marca, 50},      {Modello, 50},     {Colore, 50},     {Alimentazione, 50},
      {Targa, 30},      {Impianti, 250},  {Telaio, 50},      {Immatricolazione, 30},
      {Cilindrata, 30}, {Cavalli, 30},    {DataAcq, 30},     {PrezzoAcq, 30},  {Telepass, 50},
      {Posti, 30},      {Peso, 30},       {Viacard, 50},     {Litro, 30, N},   {Uso, 50},
      {Pneumatici, 120}, {Assi, 30},      {Ambientale, 30},  {Officina, 250},  {Compagnia, 50},
      {Incidenti, 250}, {Stato, 30},      {Conducente, 50},  {CodFisc, 16},    {Recapito, 50},
      {Disponibile, 2}, {Note, 250},      {File01, 250},     {File02, 250},    {File03, 250},
      {Desc01, 250},    {Desc02, 250},    {Desc03, 250},
  }};
};

using TAutomezzo = Record<AutomezzoFields>;
