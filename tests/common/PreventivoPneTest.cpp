// The tyre quote record: header slots, the ends of the eleven line columns and the fields
// after them at their byte offsets; yes/no bytes; a long customer name cut to 50.
#include "common/PreventivoPneRecord.h"

#include <gtest/gtest.h>

namespace {

using P = PreventivoPneFields;

// Header fields lie back to back with one byte between them. Each offset is the previous offset
// plus its capacity plus one, so NumFatt at 0 with 30 bytes puts Data at 31, and Targa at 1055
// with 30 bytes puts the first Quant slot at 1086.
TEST(PreventivoPneLayout, FieldsLieAtTheirOffsets) {
  struct Case {
    P::Campo field;
    int offset, capacity;
  };
  const Case table[] = {
      {P::NumFatt, 0, 30},          {P::Data, 31, 20},            {P::Ditta, 52, 50},
      {P::ViaDitta, 103, 50},       {P::CapDitta, 154, 12},       {P::CittaDitta, 167, 50},
      {P::ProvDitta, 218, 2},       {P::IvaDitta, 221, 30},       {P::CodFiscDitta, 252, 30},
      {P::Libero01, 283, 50},       {P::Libero02, 334, 50},       {P::Cliente, 385, 50},
      {P::ViaCliente, 436, 50},     {P::CapCliente, 487, 12},     {P::CittaCliente, 500, 50},
      {P::ProvCliente, 551, 2},     {P::IvaCliente, 554, 30},     {P::CodFiscCliente, 585, 30},
      {P::Riferimenti, 616, 50},    {P::Pagamento, 667, 50},      {P::Banca, 718, 50},
      {P::Iban, 769, 50},           {P::Veicolo, 820, 50},        {P::Marca, 871, 50},
      {P::Colore, 922, 50},         {P::Immatricolazione, 973, 30}, {P::Alimentazione, 1004, 50},
      {P::Targa, 1055, 30},         {P::TotImponibile, 5406, 10}, {P::PercIva, 5417, 10},
      {P::TotImposta, 5428, 10},    {P::TotIva, 5439, 10},        {P::TotEsente, 5450, 10},
      {P::TotFattura, 5461, 10},    {P::Note, 5472, 250},         {P::Saldata, 5723, 2},
  };
  for (const Case &c : table) {
    EXPECT_EQ(P::Layout[c.field].offset, c.offset) << c.field;
    EXPECT_EQ(P::Layout[c.field].capacity, c.capacity) << c.field;
  }
  struct Column {
    P::Colonna column;
    int first, last;
  };
  // The thirty slots of a column are evenly spaced, so only the first and last are checked. Quant
  // runs from 1086 to 1289, a step of 7 over 29 gaps, and one more step reaches 1296, where Codice
  // starts. The last Es slot at 5403 plus its step of 3 reaches TotImponibile at 5406.
  const Column columns[] = {
      {P::Quant, 1086, 1289},    {P::Codice, 1296, 1905},   {P::Desc, 1926, 3550},
      {P::Consumo, 3606, 3809},  {P::Aderenza, 3816, 4019}, {P::Rumore, 4026, 4229},
      {P::Onde, 4236, 4439},     {P::Prezzo, 4446, 4765},   {P::PercSconto, 4776, 4979},
      {P::Importo, 4986, 5305},  {P::Es, 5316, 5403},
  };
  for (const Column &c : columns) {
    // CampoLinea numbers the lines of a column from 1 to 30.
    EXPECT_EQ(P::Layout[P::CampoLinea(c.column, 1)].offset, c.first) << c.column;
    EXPECT_EQ(P::Layout[P::CampoLinea(c.column, 30)].offset, c.last) << c.column;
  }
  EXPECT_EQ(P::Layout[P::CampoLinea(P::Prezzo, 7)].offset, 4512);
  // The record ends just after Saldata: 5723 plus its 2 bytes plus one is 5726.
  EXPECT_EQ(TPreventivoPne().size(), 5726);
}

TEST(PreventivoPneLayout, NumbersAreNeverCutTextsAre) {
  // The samples come from different lines of the same columns, so the kind must follow the column
  // and not the line.
  for (P::Campo field : {P::CampoLinea(P::Quant, 1), P::CampoLinea(P::Prezzo, 30), P::CampoLinea(P::PercSconto, 2),
                         P::CampoLinea(P::Importo, 9), P::PercIva, P::TotImponibile, P::TotFattura})
    EXPECT_EQ(P::Layout[field].kind, FieldKind::Numero) << field;
  for (P::Campo field : {P::NumFatt, P::CapCliente, P::CampoLinea(P::Codice, 1), P::CampoLinea(P::Rumore, 4),
                         P::CampoLinea(P::Es, 1), P::Note, P::Saldata})
    EXPECT_EQ(P::Layout[field].kind, FieldKind::Testo) << field;
}

TEST(PreventivoPneRecord, YesNoBytesAndTheCustomerCutTo50) {
  TPreventivoPne record;
  record.ScriviCampo(P::CampoLinea(P::Es, 1), SiNo(true));
  record.ScriviCampo(P::Saldata, SiNo(false));
  // Sixty characters go into a field of capacity 50, so only the first 50 come back.
  record.ScriviCampo(P::Cliente, QString(60, u'c'));
  EXPECT_EQ(record.bytes().mid(5316, 3), QByteArray("\x02\x53\xEC"));
  EXPECT_EQ(record.bytes().mid(5723, 3), QByteArray("\x02No"));
  EXPECT_EQ(record.LeggiCampo(P::Cliente), QString(50, u'c'));
}

}  // namespace
