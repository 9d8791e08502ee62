/*
 * Declares the article record's fields in file order with their capacities, from which
 * Record<ArticoloFields> computes offsets and checks at compile time that they sum to 4805 bytes.
 */
#pragma once
// The article record of Magazzino.pro: 32 fields, 4805 bytes, read by the warehouse and
// by every document's article picker.
#include "common/Archive.h"

inline constexpr char ArchivioMagazzino[] = "Magazzino.pro";

struct ArticoloFields {
  enum Campo {
    Codice, Tipologia, Marca, Modello, Accessori, Descrizione, Fornitore, Recapiti, Data,
    Costo, Valore, Documento, Ordine, Prezzo, PercIva, Prezzo_con_Iva, Collocazione,
    Giacenza, Sottoscorta, Consumo, Aderenza, Rumore, Onde, Note, File01, File02, File03,
    Desc01, Desc02, Desc03, Cartella, CartellaDesc,
    // The last enumerator equals the field count (32) and sizes the layout.
    NumeroCampi
  };
  static constexpr int Size = 4805;
  // Fields marked N make a save stop rather than cut an overlong value.
  static constexpr FieldKind N = FieldKind::Numero;  // cost, value, prices, rate, stock, threshold
  // Each field takes one length byte plus its capacity, so Codice spans bytes 0 to 30 and
  // Tipologia starts at 31.
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Codice, 30},          {Tipologia, 250},       {Marca, 250},           {Modello, 250},
      {Accessori, 250},      {Descrizione, 250},     {Fornitore, 250},       {Recapiti, 50},
      {Data, 50},            {Costo, 15, N},         {Valore, 15, N},        {Documento, 250},
      {Ordine, 250},         {Prezzo, 15, N},        {PercIva, 5, N},        {Prezzo_con_Iva, 15, N},
      {Collocazione, 250},   {Giacenza, 15, N},      {Sottoscorta, 15, N},   {Consumo, 12},
      {Aderenza, 12},        {Rumore, 12},           {Onde, 12},             {Note, 250},
      {File01, 250},         {File02, 250},          {File03, 250},          {Desc01, 250},
      {Desc02, 250},         {Desc03, 250},          {Cartella, 250},        {CartellaDesc, 250},
  }};
};

using TArticolo = Record<ArticoloFields>;
