/*
 * Describes the supplier record of Fornitori.pro: thirty fields named by Campo, each given its
 * capacity in Layout in the same order, with TFornitore built on that layout by the shared Record
 * template.
 */
#pragma once
// The supplier record of Fornitori.pro: 30 fields, 3643 bytes.
#include "common/Archive.h"

inline constexpr char ArchivioFornitori[] = "Fornitori.pro";

struct FornitoreFields {
  enum Campo {
    Ditta, Titolare, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes, Pagamento, TelCasa,
    TelUff, TelCel, Fax, Email, CodFisc, Carta, ScadeCarta, PartitaIva, Iban, Articoli, Offerte,
    Ordine, Questioni, Note, Ricontatta, File01, File02, File03, Desc01, Desc02, Desc03,
    NumeroCampi
  };
  // The capacities in Layout add up to 3613, thirty fewer than Size.
  static constexpr int Size = 3643;
  // Entries follow Campo one for one, so a new field needs its enum value before NumeroCampi and
  // its entry at the same place.
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Ditta, 50},      {Titolare, 120},  {Recapito, 50},   {IndirizzoRes, 50}, {ProvRes, 2},
      {ComuneRes, 50},  {CapRes, 5},      {Pagamento, 250}, {TelCasa, 30},      {TelUff, 30},
      {TelCel, 30},     {Fax, 30},        {Email, 50},      {CodFisc, 16},      {Carta, 30},
      {ScadeCarta, 30}, {PartitaIva, 11}, {Iban, 27},       {Articoli, 250},    {Offerte, 250},
      {Ordine, 250},    {Questioni, 250}, {Note, 250},      {Ricontatta, 2},    {File01, 250},
      {File02, 250},    {File03, 250},    {Desc01, 250},    {Desc02, 250},      {Desc03, 250},
  }};
};

using TFornitore = Record<FornitoreFields>;
