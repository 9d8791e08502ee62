// The 30-line transport document record: every header and transport field, both ends of
// each line column and the fields after them at their byte offsets; yes/no bytes; a
// long customer name cut to 50.
#include "common/DDTBreveRecord.h"

#include <gtest/gtest.h>

namespace {

using D = DDTBreveFields;

// Each field takes a length byte plus its capacity, so the next offset is offset + capacity + 1:
// NumFatt at 0 with 30 ends where Data starts at 31, and Porto at 1126 with 30 leads to the first
// Quant cell at 1157.
TEST(DDTBreveLayout, FieldsLieAtTheirOffsets) {
  struct Case {
    int field, offset, capacity;
  };
  const Case table[] = {
      {D::NumFatt, 0, 30},        {D::Data, 31, 20},          {D::Ditta, 52, 50},
      {D::ViaDitta, 103, 50},     {D::CapDitta, 154, 12},     {D::CittaDitta, 167, 50},
      {D::ProvDitta, 218, 2},     {D::IvaDitta, 221, 30},     {D::CodFiscDitta, 252, 30},
      {D::Libero01, 283, 50},     {D::Libero02, 334, 50},     {D::Cliente, 385, 50},
      {D::ViaCliente, 436, 50},   {D::CapCliente, 487, 12},   {D::CittaCliente, 500, 50},
      {D::ProvCliente, 551, 2},   {D::IvaCliente, 554, 30},   {D::CodFiscCliente, 585, 30},
      {D::Riferimenti, 616, 50},  {D::Pagamento, 667, 50},    {D::Banca, 718, 50},
      {D::Iban, 769, 50},         {D::Vettore, 820, 50},      {D::Destinazione, 871, 50},
      {D::Causale, 922, 50},      {D::Aspetto, 973, 50},      {D::OraPartenza, 1024, 50},
      {D::OraConsegna, 1075, 50}, {D::Porto, 1126, 30},       {D::TotImponibile, 4637, 10},
      {D::PercIva, 4648, 10},     {D::TotImposta, 4659, 10},  {D::TotIva, 4670, 10},
      {D::TotEsente, 4681, 10},   {D::TotFattura, 4692, 10},  {D::Note, 4703, 250},
      {D::Saldata, 4954, 2},
  };
  for (const Case &c : table) {
    EXPECT_EQ(D::Layout[std::size_t(c.field)].offset, c.offset) << c.field;
    EXPECT_EQ(D::Layout[std::size_t(c.field)].capacity, c.capacity) << c.field;
  }
  struct Column {
    trenta::Colonna column;
    int first, last;
  };
  const Column columns[] = {
      {trenta::Quant, 1157, 1360},      {trenta::Codice, 1367, 1976}, {trenta::Desc, 1997, 3621},
      {trenta::Prezzo, 3677, 3996},     {trenta::PercSconto, 4007, 4210}, {trenta::Importo, 4217, 4536},
      {trenta::Es, 4547, 4634},
  };
  for (const Column &c : columns) {
    EXPECT_EQ(D::Layout[D::CampoLinea(c.column, 1)].offset, c.first) << c.column;
    EXPECT_EQ(D::Layout[D::CampoLinea(c.column, 30)].offset, c.last) << c.column;
  }
  EXPECT_EQ(D::Layout[D::CampoLinea(trenta::Es, 7)].offset, 4565);
  // The record ends right after Saldata: 4954 + 1 + 2 = 4957 bytes.
  EXPECT_EQ(TDDTBreve().size(), 4957);
}

// Line cells of the quantity, price, discount and amount columns are numbers, while the code and
// Es cells, like the header texts and Saldata, are texts.
TEST(DDTBreveLayout, NumbersAreNeverCutTextsAre) {
  for (int field : {int(D::CampoLinea(trenta::Quant, 1)), int(D::CampoLinea(trenta::Prezzo, 30)),
                    int(D::CampoLinea(trenta::PercSconto, 2)), int(D::CampoLinea(trenta::Importo, 9)),
                    int(D::PercIva), int(D::TotImponibile), int(D::TotFattura)})
    EXPECT_EQ(D::Layout[std::size_t(field)].kind, FieldKind::Numero) << field;
  for (int field : {int(D::NumFatt), int(D::Porto), int(D::CampoLinea(trenta::Codice, 1)),
                    int(D::CampoLinea(trenta::Es, 1)), int(D::Note), int(D::Saldata)})
    EXPECT_EQ(D::Layout[std::size_t(field)].kind, FieldKind::Testo) << field;
}

TEST(DDTBreveRecord, YesNoBytesAndTheCustomerCutTo50) {
  TDDTBreve record;
  record.ScriviCampo(D::CampoLinea(trenta::Es, 7), SiNo(true));
  record.ScriviCampo(D::Saldata, SiNo(false));
  record.ScriviCampo(D::Cliente, QString(60, u'c'));
  // Surrounding blanks are dropped before storing, so the length byte is 6.
  record.ScriviCampo(D::Porto, QStringLiteral("  Franco  "));
  // The yes value takes a length byte of 2 and two text bytes in the seventh Es cell.
  EXPECT_EQ(record.bytes().mid(4565, 3), QByteArray("\x02\x53\xEC"));
  EXPECT_EQ(record.bytes().mid(4954, 3), QByteArray("\x02No"));
  // The 60 characters are cut to the field's capacity of 50.
  EXPECT_EQ(record.LeggiCampo(D::Cliente), QString(50, u'c'));
  EXPECT_EQ(record.bytes().mid(1126, 7), QByteArray("\x06" "Franco"));
}

}  // namespace
