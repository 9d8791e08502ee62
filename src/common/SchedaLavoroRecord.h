/*
 * Declares the work sheet's field order, capacities and kinds for the Record template. The enum
 * order is the storage order, and Layout gives one entry per field in that same order. Riga finds
 * a line's field as an offset from the first field of its column, so each column's twenty fields
 * must stay consecutive.
 */
#pragma once
// The work sheet of a yearly archive (yyyy.lav in the program folder): 160 fields, 6230
// bytes. The header, the two yes/no fields, then the twenty lines stored column by column
// (all twenty quantities, then all codes, descriptions, prices, discounts and exemption
// boxes), then the three attachments and their descriptions. The invoices' import of work
// sheets reads this same declaration.
#include "common/Archive.h"

// The extension that is appended to a four-digit year text to name its yearly archive.
inline constexpr char EstensioneLavoro[] = ".lav";
// The number of fields in each line column. Riga's lines run from 1 to this value.
inline constexpr int RigheLavoro = 20;

struct SchedaLavoroFields {
  // The order here is the storage order. 34 header fields, six columns of 20 and six attachment
  // fields make the 160 of NumeroCampi.
  enum Campo {
    NumScheda, Data, Pagamento, Veicolo, Marca, Colore, Immatricolazione, Alimentazione, Targa,
    Carburante, Km, Tagliando, Olio, Cliente, CodFisc, Recapito, IndirizzoRes, DataAccetta,
    OraAccetta, Luogo, Meccanico, Anomalie, Controlli, Lavori, Ricambi, Raccomandazioni, Stato,
    Annotazioni, Fattura, TotFattura, DataRiconsegna, OraRiconsegna, Garanzia, Riconsegnato,
    // Quant01 is field 34, so Riga(Quant01, 20) = 34 + 19 = 53 = Quant20. Every column follows the
    // same pattern.
    Quant01, Quant02, Quant03, Quant04, Quant05, Quant06, Quant07, Quant08, Quant09, Quant10,
    Quant11, Quant12, Quant13, Quant14, Quant15, Quant16, Quant17, Quant18, Quant19, Quant20,
    Codice01, Codice02, Codice03, Codice04, Codice05, Codice06, Codice07, Codice08, Codice09,
    Codice10, Codice11, Codice12, Codice13, Codice14, Codice15, Codice16, Codice17, Codice18,
    Codice19, Codice20, Descrizione01, Descrizione02, Descrizione03, Descrizione04, Descrizione05,
    Descrizione06, Descrizione07, Descrizione08, Descrizione09, Descrizione10, Descrizione11,
    Descrizione12, Descrizione13, Descrizione14, Descrizione15, Descrizione16, Descrizione17,
    // Prezzo01 is field 94 (34 + 3 * 20), and PercSconto01 follows at 114.
    Descrizione18, Descrizione19, Descrizione20, Prezzo01, Prezzo02, Prezzo03, Prezzo04, Prezzo05,
    Prezzo06, Prezzo07, Prezzo08, Prezzo09, Prezzo10, Prezzo11, Prezzo12, Prezzo13, Prezzo14,
    Prezzo15, Prezzo16, Prezzo17, Prezzo18, Prezzo19, Prezzo20, PercSconto01, PercSconto02,
    PercSconto03, PercSconto04, PercSconto05, PercSconto06, PercSconto07, PercSconto08,
    PercSconto09, PercSconto10, PercSconto11, PercSconto12, PercSconto13, PercSconto14,
    // The exemption boxes are text of capacity 2, not numbers.
    PercSconto15, PercSconto16, PercSconto17, PercSconto18, PercSconto19, PercSconto20, Es01, Es02,
    Es03, Es04, Es05, Es06, Es07, Es08, Es09, Es10, Es11, Es12, Es13, Es14, Es15, Es16, Es17, Es18,
    // NumeroCampi counts the fields (160) and sizes the layout.
    Es19, Es20, File01, File02, File03, Desc01, Desc02, Desc03, NumeroCampi,
  };
  // The capacities add up to 6070, which is 160 less than Size: one byte more per field.
  static constexpr int Size = 6230;
  // Carried by TotFattura and the 80 fields of the quantity, price and discount columns. Codes,
  // descriptions and exemption boxes are plain text.
  static constexpr FieldKind N = FieldKind::Numero;  // the total, quantities, prices, discounts
  // Exactly one entry per enum value, listed in enum order, as the template's NumeroCampi
  // requires.
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {NumScheda, 30}, {Data, 20}, {Pagamento, 50}, {Veicolo, 50}, {Marca, 50}, {Colore, 50},
      {Immatricolazione, 30}, {Alimentazione, 50}, {Targa, 30}, {Carburante, 50}, {Km, 30}, {Tagliando, 30},
      {Olio, 120}, {Cliente, 50}, {CodFisc, 16}, {Recapito, 50}, {IndirizzoRes, 120}, {DataAccetta, 20},
      {OraAccetta, 5}, {Luogo, 50}, {Meccanico, 50}, {Anomalie, 250}, {Controlli, 250}, {Lavori, 250},
      {Ricambi, 250}, {Raccomandazioni, 250}, {Stato, 50}, {Annotazioni, 250}, {Fattura, 50},
      {TotFattura, 10, N}, {DataRiconsegna, 20}, {OraRiconsegna, 5}, {Garanzia, 2}, {Riconsegnato, 2},
      {Quant01, 6, N}, {Quant02, 6, N}, {Quant03, 6, N}, {Quant04, 6, N},
      {Quant05, 6, N}, {Quant06, 6, N}, {Quant07, 6, N}, {Quant08, 6, N},
      {Quant09, 6, N}, {Quant10, 6, N}, {Quant11, 6, N}, {Quant12, 6, N},
      {Quant13, 6, N}, {Quant14, 6, N}, {Quant15, 6, N}, {Quant16, 6, N},
      {Quant17, 6, N}, {Quant18, 6, N}, {Quant19, 6, N}, {Quant20, 6, N}, {Codice01, 20},
      {Codice02, 20}, {Codice03, 20}, {Codice04, 20}, {Codice05, 20}, {Codice06, 20}, {Codice07, 20},
      {Codice08, 20}, {Codice09, 20}, {Codice10, 20}, {Codice11, 20}, {Codice12, 20}, {Codice13, 20},
      {Codice14, 20}, {Codice15, 20}, {Codice16, 20}, {Codice17, 20}, {Codice18, 20}, {Codice19, 20},
      {Codice20, 20}, {Descrizione01, 55}, {Descrizione02, 55}, {Descrizione03, 55}, {Descrizione04, 55},
      {Descrizione05, 55}, {Descrizione06, 55}, {Descrizione07, 55}, {Descrizione08, 55}, {Descrizione09, 55},
      {Descrizione10, 55}, {Descrizione11, 55}, {Descrizione12, 55}, {Descrizione13, 55}, {Descrizione14, 55},
      {Descrizione15, 55}, {Descrizione16, 55}, {Descrizione17, 55}, {Descrizione18, 55}, {Descrizione19, 55},
      {Descrizione20, 55}, {Prezzo01, 10, N}, {Prezzo02, 10, N}, {Prezzo03, 10, N},
      {Prezzo04, 10, N}, {Prezzo05, 10, N}, {Prezzo06, 10, N}, {Prezzo07, 10, N},
      {Prezzo08, 10, N}, {Prezzo09, 10, N}, {Prezzo10, 10, N}, {Prezzo11, 10, N},
      {Prezzo12, 10, N}, {Prezzo13, 10, N}, {Prezzo14, 10, N}, {Prezzo15, 10, N},
      {Prezzo16, 10, N}, {Prezzo17, 10, N}, {Prezzo18, 10, N}, {Prezzo19, 10, N},
      {Prezzo20, 10, N}, {PercSconto01, 6, N}, {PercSconto02, 6, N}, {PercSconto03, 6, N},
      {PercSconto04, 6, N}, {PercSconto05, 6, N}, {PercSconto06, 6, N},
      {PercSconto07, 6, N}, {PercSconto08, 6, N}, {PercSconto09, 6, N},
      {PercSconto10, 6, N}, {PercSconto11, 6, N}, {PercSconto12, 6, N},
      {PercSconto13, 6, N}, {PercSconto14, 6, N}, {PercSconto15, 6, N},
      {PercSconto16, 6, N}, {PercSconto17, 6, N}, {PercSconto18, 6, N},
      {PercSconto19, 6, N}, {PercSconto20, 6, N}, {Es01, 2}, {Es02, 2}, {Es03, 2}, {Es04, 2},
      {Es05, 2}, {Es06, 2}, {Es07, 2}, {Es08, 2}, {Es09, 2}, {Es10, 2}, {Es11, 2}, {Es12, 2}, {Es13, 2},
      {Es14, 2}, {Es15, 2}, {Es16, 2}, {Es17, 2}, {Es18, 2}, {Es19, 2}, {Es20, 2}, {File01, 250},
      {File02, 250}, {File03, 250}, {Desc01, 250}, {Desc02, 250}, {Desc03, 250},
  }};

  // The field of line `riga` (1 to 20) in the column that starts at `primo` (Quant01, ...).
  static constexpr Campo Riga(Campo primo, int riga) { return Campo(primo + riga - 1); }
};

using TSchedaLavoro = Record<SchedaLavoroFields>;
