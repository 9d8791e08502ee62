#pragma once
// The customer record of Clienti.pro: 38 fields, 3011 bytes. The pattern of every record
// declaration: the enum of the fields, the size, and the table of capacities (with
// FieldKind::Numero beside a field that holds a number; here none does).
#include "common/Archive.h"

inline constexpr char ArchivioClienti[] = "Clienti.pro";

struct ClienteFields {
  enum Campo {
    Cognome, Nome, Ditta, Sesso, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes,
    DataNasc, ComuneNasc, ProvNasc, TelCasa, TelUff, TelCel, Pec, Email, CodFisc, Carta,
    ScadeCarta, PartitaIva, Iban, Veicolo, Marca, Telaio, Immatricolazione, Alimentazione,
    Targa, Questioni, Note, CodiceDest, Ricontatta, File01, File02, File03, Desc01,
    Desc02, Desc03, NumeroCampi
  };
  static constexpr int Size = 3011;
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Cognome, 50},      {Nome, 50},          {Ditta, 50},          {Sesso, 1},
      {Recapito, 50},     {IndirizzoRes, 50},  {ProvRes, 2},         {ComuneRes, 50},
      {CapRes, 5},        {DataNasc, 30},      {ComuneNasc, 50},     {ProvNasc, 2},
      {TelCasa, 30},      {TelUff, 30},        {TelCel, 30},         {Pec, 60},
      {Email, 50},        {CodFisc, 16},       {Carta, 30},          {ScadeCarta, 30},
      {PartitaIva, 11},   {Iban, 27},          {Veicolo, 50},        {Marca, 50},
      {Telaio, 50},       {Immatricolazione, 30}, {Alimentazione, 50}, {Targa, 30},
      {Questioni, 250},   {Note, 250},         {CodiceDest, 7},      {Ricontatta, 2},
      {File01, 250},      {File02, 250},       {File03, 250},        {Desc01, 250},
      {Desc02, 250},      {Desc03, 250},
  }};
};

using TCliente = Record<ClienteFields>;
