// The 30-line quote record: every header and vehicle field, both ends of each line column
// and the fields after them at their byte offsets; yes/no bytes; the header shared byte for
// byte with the 30-line transport document.
#include "common/DDTBreveRecord.h"
#include "common/PreventivoBreveRecord.h"

#include <gtest/gtest.h>

namespace {

using P = PreventivoBreveFields;

// Each field takes one byte more than its capacity. NumFatt, with capacity 30, starts at 0, so
// Data starts at 31; Data's 20 bytes plus one put Ditta at 52.
TEST(PreventivoBreveLayout, FieldsLieAtTheirOffsets) {
  struct Case {
    int field, offset, capacity;
  };
  const Case table[] = {
      {P::NumFatt, 0, 30},          {P::Data, 31, 20},           {P::Ditta, 52, 50},
      {P::ProvDitta, 218, 2},       {P::Libero02, 334, 50},      {P::Cliente, 385, 50},
      {P::CodFiscCliente, 585, 30}, {P::Iban, 769, 50},          {P::Veicolo, 820, 50},
      {P::Marca, 871, 50},          {P::Colore, 922, 50},        {P::Immatricolazione, 973, 30},
      {P::Alimentazione, 1004, 50}, {P::Targa, 1055, 30},        {P::TotImponibile, 4566, 10},
      {P::PercIva, 4577, 10},       {P::TotImposta, 4588, 10},   {P::TotIva, 4599, 10},
      {P::TotEsente, 4610, 10},     {P::TotFattura, 4621, 10},   {P::Note, 4632, 250},
      {P::Saldata, 4883, 2},
  };
  for (const Case &c : table) {
    EXPECT_EQ(P::Layout[std::size_t(c.field)].offset, c.offset) << c.field;
    EXPECT_EQ(P::Layout[std::size_t(c.field)].capacity, c.capacity) << c.field;
  }
  struct Column {
    trenta::Colonna column;
    int first, last;
  };
  // A column's 30 entries are evenly spaced and the columns follow one another. Quant runs from
  // 1086 to 1289 in 29 steps of 7, that is capacity 6 plus one byte, and 1289 + 7 = 1296 is where
  // Codice starts. Es ends at 4563 + 3 = 4566, where TotImponibile starts.
  const Column columns[] = {
      {trenta::Quant, 1086, 1289},      {trenta::Codice, 1296, 1905},     {trenta::Desc, 1926, 3550},
      {trenta::Prezzo, 3606, 3925},     {trenta::PercSconto, 3936, 4139}, {trenta::Importo, 4146, 4465},
      {trenta::Es, 4476, 4563},
  };
  for (const Column &c : columns) {
    EXPECT_EQ(P::Layout[P::CampoLinea(c.column, 1)].offset, c.first) << c.column;
    EXPECT_EQ(P::Layout[P::CampoLinea(c.column, 30)].offset, c.last) << c.column;
  }
  // The size is Saldata's offset 4883 plus its 2 bytes and one more, giving 4886.
  EXPECT_EQ(TPreventivoBreve().size(), 4886);
}

TEST(PreventivoBreveRecord, GoldenBytes) {
  TPreventivoBreve record;
  record.ScriviCampo(P::Veicolo, QStringLiteral(" Autovettura "));
  record.ScriviCampo(P::Targa, QStringLiteral("AB123CD"));
  record.ScriviCampo(P::CampoLinea(trenta::Quant, 1), QStringLiteral("2,5"));
  record.ScriviCampo(P::CampoLinea(trenta::Es, 7), SiNo(true));
  record.ScriviCampo(P::Saldata, SiNo(false));
  // The text is stored with its blanks trimmed, after a count byte equal to its 11 characters.
  EXPECT_EQ(record.bytes().mid(820, 12), QByteArray("\x0b" "Autovettura"));
  EXPECT_EQ(record.bytes().mid(1055, 8), QByteArray("\x07" "AB123CD"));
  EXPECT_EQ(record.bytes().mid(1086, 4), QByteArray("\x03" "2,5"));
  // Entry 7 of Es lies at 4476 + 6 × 3 = 4494.
  EXPECT_EQ(record.bytes().mid(4494, 3), QByteArray("\x02\x53\xEC"));
  EXPECT_EQ(record.bytes().mid(4883, 3), QByteArray("\x02No"));
  EXPECT_EQ(record.bytes().size(), 4886);
}

// The header up to the IBAN is one layout: a quote and a transport document with equal
// header values begin with the same 820 bytes.
TEST(PreventivoBreveRecord, TheHeaderIsTheTransportDocumentsByteForByte) {
  TPreventivoBreve preventivo;
  TDDTBreve ddt;
  // Every header field gets a text longer than many of the capacities, so both records must cut it
  // the same way.
  for (int campo = 0; campo < trenta::PrimoDelBlocco; ++campo) {
    const QString value = QStringLiteral("valore %1 con un testo lungo abbastanza da essere tagliato").arg(campo);
    preventivo.ScriviCampo(campo, value);
    ddt.ScriviCampo(campo, value);
  }
  preventivo.ScriviCampo(P::Veicolo, QStringLiteral("Furgone"));
  ddt.ScriviCampo(DDTBreveFields::Vettore, QStringLiteral("Corriere"));
  // The header ends at 820, where IBAN's 50 bytes plus one end.
  EXPECT_EQ(preventivo.bytes().left(820), ddt.bytes().left(820));
  // Offset 820 holds the quote's Veicolo and the transport document's Vettore, so different texts
  // there make the bytes differ.
  EXPECT_NE(preventivo.bytes().mid(820, 10), ddt.bytes().mid(820, 10));
}

}  // namespace
