#pragma once
// The 30-line quote of Preventivi_30_Voci.pro: 246 fields, 4886 bytes. The thirty-line
// header, then the six vehicle data (type, make and model, chassis number, first
// registration, fuel, plate), then the lines, totals, note and `Saldata` ("Sì" = pending).
#include "common/DocumentoTrentaRecord.h"

inline constexpr char ArchivioPreventiviBrevi[] = "Preventivi_30_Voci.pro";

struct BloccoVeicolo {
  enum Veicolo {
    Veicolo = trenta::PrimoDelBlocco, Marca, Colore /* the chassis number */, Immatricolazione, Alimentazione, Targa
  };
  static constexpr int kCapacita[] = {50, 50, 50, 30, 50, 30};
};

using PreventivoBreveFields = DocumentoTrentaFields<BloccoVeicolo, 4886>;
static_assert(PreventivoBreveFields::NumeroCampi == 246);

using TPreventivoBreve = Record<PreventivoBreveFields>;
