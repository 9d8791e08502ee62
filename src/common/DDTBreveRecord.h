#pragma once
// The 30-line transport document of DDT_30_Voci.pro: 247 fields, 4957 bytes. The
// thirty-line header, then the seven transport data (carrier, destination, reason,
// appearance of the goods, start and delivery times, carriage terms), then the lines,
// totals, note and `Saldata` ("Sì" = delivered).
#include "common/DocumentoTrentaRecord.h"

inline constexpr char ArchivioDDTBrevi[] = "DDT_30_Voci.pro";

struct BloccoTrasporto {
  enum Trasporto {
    Vettore = trenta::PrimoDelBlocco, Destinazione, Causale, Aspetto, OraPartenza, OraConsegna, Porto
  };
  static constexpr int kCapacita[] = {50, 50, 50, 50, 50, 50, 30};
};

using DDTBreveFields = DocumentoTrentaFields<BloccoTrasporto, 4957>;
static_assert(DDTBreveFields::NumeroCampi == 247);

using TDDTBreve = Record<DDTBreveFields>;
