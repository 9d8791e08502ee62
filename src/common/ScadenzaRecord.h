#pragma once
// The maintenance schedule record: one deadline or appointment of a year's archive
// ("yyyy.sca" in the program folder), 25 fields, 1328 bytes. The notice days and the
// cost are numbers: a save never cuts them.
#include "common/Archive.h"

inline constexpr char EstensioneScadenzario[] = ".sca";

struct ScadenzaFields {
  enum Campo {
    Giorno, Mese, Anno, Data, OreApp, MinutiApp, Ora, Avviso, Conducente, CodFisc, Recapito, Veicolo,
    Marca, Modello, Colore, Alimentazione, Targa, Manutenzione, Dettagli, Officina, Costo, Contatto, Note,
    DaConfermare, Effettuata, NumeroCampi
  };
  static constexpr int Size = 1328;
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Giorno, 2},         {Mese, 10},        {Anno, 4},          {Data, 10},         {OreApp, 2},
      {MinutiApp, 2},      {Ora, 5},          {Avviso, 3, FieldKind::Numero},        {Conducente, 50},   {CodFisc, 16},
      {Recapito, 50},      {Veicolo, 50},     {Marca, 50},        {Modello, 50},      {Colore, 50},
      {Alimentazione, 50}, {Targa, 30},       {Manutenzione, 50}, {Dettagli, 250},    {Officina, 250},
      {Costo, 15, FieldKind::Numero},         {Contatto, 50},    {Note, 250},        {DaConfermare, 2},  {Effettuata, 2},
  }};
};

using TScadenza = Record<ScadenzaFields>;
