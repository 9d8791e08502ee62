// The record the sales quotes and the transport documents share: every header slot, the
// ends of each line column and the totals lie at their byte offsets, the transport
// document's names are the same slots, and a one-line document stores the other 49
// lines empty.
#include "common/DocumentoVenditaRecord.h"

#include <gtest/gtest.h>

namespace {

using D = DocumentoVenditaFields;

// Slots follow one another with one length byte before each: Numero at 0 with 30 leaves Data at
// 31, and Scadenza at 4011 with 250 ends at 4262, where the first Quant cell begins.
TEST(DocumentoVenditaLayout, HeaderSlotsLieAtTheirOffsets) {
  struct Case {
    D::Campo field;
    int offset, capacity;
  };
  const Case table[] = {
      {D::Numero, 0, 30},         {D::Data, 31, 10},         {D::Venditore, 42, 120},
      {D::IndirizzoVen, 163, 120}, {D::TelVen, 284, 120},    {D::Cognome, 405, 50},
      {D::Nome, 456, 50},         {D::Ditta, 507, 50},       {D::Recapito, 558, 50},
      {D::IndirizzoRes, 609, 50}, {D::ProvRes, 660, 2},      {D::ComuneRes, 663, 50},
      {D::CapRes, 714, 5},        {D::CodFisc, 720, 16},     {D::Oggetto, 737, 250},
      {D::Note, 988, 250},        {D::Termine, 1239, 120},   {D::Luogo, 1360, 250},
      {D::Interno, 1611, 30},     {D::Piano, 1642, 30},      {D::Scala, 1673, 30},
      {D::Pagamento, 1704, 250},  {D::Prezzo, 1955, 15},     {D::Acconto, 1971, 15},
      {D::Saldo, 1987, 15},       {D::Vettore, 2003, 250},   {D::Garanzie, 2254, 250},
      {D::Esclusi, 2505, 250},    {D::Trasporto, 2756, 250}, {D::Assistenza, 3007, 250},
      {D::Orari, 3258, 250},      {D::Montaggio, 3509, 250}, {D::Persona, 3760, 250},
      {D::Scadenza, 4011, 250},
  };
  // The table must have one row per header slot, so a slot added before PrimaLinea without a row
  // here fails the test.
  ASSERT_EQ(std::size(table), std::size_t(D::PrimaLinea));
  for (const Case &c : table) {
    EXPECT_EQ(D::Layout[c.field].offset, c.offset) << c.field;
    EXPECT_EQ(D::Layout[c.field].capacity, c.capacity) << c.field;
  }
}

TEST(DocumentoVenditaLayout, LineColumnsAndTotalsLieAtTheirOffsets) {
  struct Case {
    D::Colonna column;
    int first, capacity;
  };
  const Case columns[] = {
      {D::Quant, 4262, 8},        {D::DescBene, 4712, 250}, {D::PrezzoUni, 17262, 15},
      {D::PercSconto, 18062, 8},  {D::Imponibile, 18512, 15}, {D::PercIva, 19312, 5},
      {D::Esenz, 19612, 4},       {D::PrezzoTot, 19862, 15},
  };
  // Each column holds 50 cells of capacity + 1 bytes, so its last cell is at first + 49 ×
  // (capacity + 1), e.g. Quant 4262 + 49 × 9 = 4703, and the next column begins 50 steps on: 4262
  // + 450 = 4712 for DescBene.
  for (const Case &c : columns) {
    EXPECT_EQ(D::Layout[D::CampoLinea(c.column, 1)].offset, c.first) << c.column;
    EXPECT_EQ(D::Layout[D::CampoLinea(c.column, 50)].offset, c.first + 49 * (c.capacity + 1)) << c.column;
    EXPECT_EQ(D::Layout[D::CampoLinea(c.column, 50)].capacity, c.capacity) << c.column;
  }
  EXPECT_EQ(D::Layout[D::AllImponibile].offset, 20662);
  EXPECT_EQ(D::Layout[D::AllImposta].offset, 20678);
  EXPECT_EQ(D::Layout[D::TotFattura].offset, 20694);
  // 34 header slots, 8 columns of 50 cells and the 3 totals make 437 fields; the record ends after
  // TotFattura's 15 bytes, 20694 + 16 = 20710.
  EXPECT_EQ(D::NumeroCampi, 437);
  EXPECT_EQ(TDocumentoVendita().size(), 20710);
}

TEST(DocumentoVenditaLayout, TransportDocumentNamesAreTheSameSlots) {
  const std::pair<D::Campo, int> aliases[] = {
      {D::Aspetto, 737},  {D::Colli, 1239}, {D::Causale, 2254}, {D::Riferimenti, 2505},
      {D::Peso, 2756},    {D::Porto, 3007}, {D::Cura, 3258},    {D::Bordo, 3509},
      {D::Inizio, 3760},  {D::Consegna, 4011},
  };
  // Each transport name lands on an existing quote slot, e.g. Causale on Garanzie at 2254, so a
  // value written through one name reads back through the other.
  for (const auto &[field, offset] : aliases) EXPECT_EQ(D::Layout[field].offset, offset) << field;
}

TEST(DocumentoVenditaLayout, AmountsAreNumbersAndTextsAreTexts) {
  for (D::Campo field : {D::Prezzo, D::Acconto, D::Saldo, D::AllImponibile, D::TotFattura,
                         D::CampoLinea(D::Quant, 1), D::CampoLinea(D::PercIva, 50), D::CampoLinea(D::PrezzoTot, 7)})
    EXPECT_EQ(D::Layout[field].kind, FieldKind::Numero) << field;
  // Data and CapRes hold digits yet are texts.
  for (D::Campo field : {D::Numero, D::Data, D::CapRes, D::CampoLinea(D::DescBene, 1), D::CampoLinea(D::Esenz, 3)})
    EXPECT_EQ(D::Layout[field].kind, FieldKind::Testo) << field;
}

TEST(DocumentoVenditaRecord, OneLineDocumentKeepsTheOtherLinesEmptyAndCutsLongTexts) {
  TDocumentoVendita record;
  record.ScriviCampo(D::CampoLinea(D::Quant, 1), QStringLiteral(" 2,00 "));
  record.ScriviCampo(D::CampoLinea(D::DescBene, 1), QString(300, u'd'));
  record.ScriviCampo(D::CampoLinea(D::PrezzoUni, 1), QStringLiteral("10,00"));
  record.ScriviCampo(D::Causale, QStringLiteral("Vendita"));

  // An unwritten slot is all zero bytes, a length of 0, so the expected record starts from zeros
  // and only the four written slots get a length byte and their text.
  QByteArray golden(20710, '\0');
  const auto put = [&golden](int offset, const QByteArray &value) {
    golden[offset] = char(value.size());
    golden.replace(offset + 1, value.size(), value);
  };
  // The quantity is stored trimmed to 4 characters, and the 300-character description is cut to
  // its capacity of 250.
  put(4262, "2,00");
  put(4712, QByteArray(250, 'd'));
  put(17262, "10,00");
  put(2254, "Vendita");
  EXPECT_EQ(record.bytes(), golden);
  EXPECT_EQ(record.LeggiCampo(D::Garanzie), QStringLiteral("Vendita"));
  // ASSERT stops at the first non-empty cell rather than reporting up to 392 of them.
  for (int linea = 2; linea <= 50; ++linea)
    for (int colonna = 0; colonna < D::NumeroColonne; ++colonna)
      ASSERT_TRUE(record.LeggiCampo(D::CampoLinea(D::Colonna(colonna), linea)).isEmpty()) << linea;
}

}  // namespace
