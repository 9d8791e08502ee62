// The row of a 30-line transport document, the undelivered list and the find dialog (which
// documents, in which order, the one a double-click loads) and the transport data dialog.
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "support/ReportDoubles.h"

namespace {

// Builds a row the way the lists do: CostruisciRigo lays out the RigaDDT columns over a field
// reader of the record's archive type. The layout is therefore checked without opening a dialog.
QString Riga(const TDDTBreve &documento) {
  return CostruisciRigo(RigaDDT(), ArchiveType::Of<TDDTBreve>(QString()).reader(documento));
}

// The numbers of rows "DDT n. 12 del ...".
QStringList Numeri(const QStringList &rows) {
  // mid(7) skips "DDT n. " and section keeps the text up to the first space, so "DDT n. 12 del
  // 04/05/2026" gives "12".
  QStringList numeri;
  for (const QString &row : rows) numeri << row.mid(7).section(' ', 0, 0);
  return numeri;
}

// The widths add up so that the total starts at index 138. That is 7 for "DDT n. ", 25 for number
// and date, 2, 35 for the customer, 18 for "  P.I. " and the VAT number, 7 for "  Rif. ", 35 for
// the reference and 9 for "  Tot. € ".
TEST(RigaDDT, FixedColumnsAndTheWholeTotalAtCharacter139) {
  // The number " 12 " is trimmed, the 39-character customer is cut to 35 characters, and the
  // 12-digit VAT number is cut to its first 11.
  const TDDTBreve esempio = Scheda<TDDTBreve>({{D::NumFatt, " 12 "},
                                               {D::Data, "04/05/2026"},
                                               {D::Cliente, "Abcdefghijklmnopqrstuvwxyz0123456789XYZ"},
                                               {D::IvaCliente, "012345678901"},
                                               {D::Riferimenti, "Ordine 5"},
                                               {D::TotFattura, "180,00"}});
  const QString row = Riga(esempio);
  EXPECT_EQ(row, "DDT n. " + QString("12 del 04/05/2026").leftJustified(25) + "  " +
                     "Abcdefghijklmnopqrstuvwxyz012345678" + "  P.I. 01234567890" + "  Rif. " +
                     QString("Ordine 5").leftJustified(35) + QString::fromUtf8("  Tot. € 180,00"));
  EXPECT_EQ(row.mid(138), "180,00");
  // With only a number stored, the row still ends with the total's label, followed by nothing.
  const TDDTBreve vuoto = Scheda<TDDTBreve>({{D::NumFatt, "1"}});
  EXPECT_TRUE(Riga(vuoto).endsWith(QString::fromUtf8("Tot. € "))) << "an empty total";
}

// Each test opens the editor once. sospesi and trova open their list from its button, let poi act
// on the dialog, and return its row texts. trova also passes the filter fields and "ddt" to righe.
class DDTBreviListeTest : public DDTBreviTest {
protected:
  DDTBreviListeTest() { apri(); }
  QStringList sospesi(const std::function<void(TfrmSospesiDDT_PB &)> &poi = {}) {
    return righe<TfrmSospesiDDT_PB>(f.cmdSospese, poi);
  }
  QStringList trova(std::initializer_list<std::pair<const char *, const char *>> filtri,
                    const std::function<void(TfrmTrovaDDT_PB &)> &poi = {}) {
    return righe<TfrmTrovaDDT_PB>(f.cmdTrova, poi, filtri, "ddt");
  }
};

// A document counts as undelivered only when Saldata is "No" after trimming. " No " is listed,
// while "no", "Sì" and an absent field are not. Rows keep archive order, so 9 comes before 10.
TEST_F(DDTBreviListeTest, TheUndeliveredListHoldsExactlyNoInArchiveOrder) {
  documenti({{{D::NumFatt, "9"}, {D::Saldata, " No "}},
             {{D::NumFatt, "8"}, {D::Saldata, QString::fromUtf8("Sì")}},
             {{D::NumFatt, "7"}, {D::Saldata, "no"}},
             {{D::NumFatt, "6"}},
             {{D::NumFatt, "10"}, {D::Saldata, "No"}}});
  QString caption;
  EXPECT_EQ(Numeri(sospesi([&](TfrmSospesiDDT_PB &dialog) { caption = dialog.windowTitle(); })),
            (QStringList{"9", "10"}));
  EXPECT_EQ(caption, " Riepilogo carichi non consegnati");
}

// The unfiltered find sorts rows as text, so "DDT n. 10" and "DDT n. 11" come before "DDT n. 9".
// Filters ignore case and all of them must hold: "rossi" picks both Rossi documents, and adding
// "bancali" leaves only 9.
TEST_F(DDTBreviListeTest, FindListsTheDocumentsHoldingEveryFilterInTextOrder) {
  documenti({{{D::NumFatt, "9"}, {D::Cliente, "Rossi Mario"}, {D::Note, "bancali"}},
             {{D::NumFatt, "10"}, {D::Cliente, "ROSSI Anna"}},
             {{D::NumFatt, "11"}, {D::Cliente, "Bianchi"}, {D::Note, "Bancali"}}});
  QString caption, counter;
  EXPECT_EQ(Numeri(trova({}, [&](TfrmTrovaDDT_PB &dialog) {
              caption = dialog.windowTitle();
              counter = dialog.lblTrovate->text();
            })),
            (QStringList{"10", "11", "9"}));
  EXPECT_EQ(caption, " Trova Documenti di Trasporto in archivio");
  EXPECT_EQ(counter, "Il presente elenco contiene 3 schede.");
  EXPECT_EQ(Numeri(trova({{"txtCliente", "rossi"}})), (QStringList{"10", "9"}));
  EXPECT_EQ(Numeri(trova({{"txtCliente", "rossi"}, {"txtNote", "bancali"}})), QStringList{"9"});
  // None of the three searches, including the empty one, raises a message.
  EXPECT_TRUE(messages.shown.empty());
}

// Both lists print their rows under their own title.
TEST_F(DDTBreviListeTest, TheListsPrintUnderTheirTitles) {
  // Document 1 is undelivered and document 2 is delivered, so the undelivered print holds only 1
  // and the find print holds both.
  documenti({{{D::NumFatt, "1"}, {D::Saldata, "No"}}, {{D::NumFatt, "2"}, {D::Saldata, QString::fromUtf8("Sì")}}});
  ScriptedPrintUi printing;
  sospesi([](TfrmSospesiDDT_PB &dialog) { drive::click(dialog.btnStampa); });
  trova({}, [](TfrmTrovaDDT_PB &dialog) { drive::click(dialog.btnStampa); });
  // ScriptedPrintUi records each print dialog in order: index 0 is the undelivered list and index
  // 1 is the find.
  ASSERT_EQ(printing.printDialogs.size(), 2u);
  const report::PreparedPage &nonConsegnati = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(nonConsegnati.find("txtTitolo")->text(), "Riepilogo DDT relativi a carichi non consegnati");
  EXPECT_EQ(Numeri(nonConsegnati.find("txtRiepilogo")->lines), QStringList{"1"});
  const report::PreparedPage &trovati = printing.printDialogs[1].pages.at(0);
  EXPECT_EQ(trovati.find("txtTitolo")->text(), "Riepilogo Documenti di Trasporto emessi");
  EXPECT_EQ(Numeri(trovati.find("txtRiepilogo")->lines), (QStringList{"1", "2"}));
}

// Two documents with the same row: the clicked one is loaded whole with its position, as
// stored (nothing recomputed); a find under another tag loads nothing.
TEST_F(DDTBreviListeTest, DoubleClickLoadsTheClickedDocumentAsStored) {
  // The twins share number and customer, so their rows read the same and only the carrier shows
  // which one was loaded. The stored amount 99,00 and total 7,00 disagree with 2 × 10,00, so any
  // recomputation on load would show up.
  const auto gemello = [](const char *vettore, const char *saldata) {
    return CampiDDT{{D::NumFatt, "5"},
                    {D::Cliente, "Verdi"},
                    {D::Vettore, vettore},
                    {D::CampoLinea(trenta::Quant, 1), "2"},
                    {D::CampoLinea(trenta::Prezzo, 1), "10,00"},
                    {D::CampoLinea(trenta::Importo, 1), "99,00"},
                    {D::TotFattura, "7,00"},
                    {D::Saldata, QString::fromUtf8(saldata)}};
  };
  documenti({gemello("primo", "No"), gemello("secondo", "No")});
  const struct {
    const char *name;
    std::function<void()> open;
    const char *vettore, *position;
  } cases[] = {
      {"find, first twin", [&] { trova({}, [](auto &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 1)); }); },
       "primo", "1"},
      {"find, second twin", [&] { trova({}, [](auto &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); }); },
       "secondo", "2"},
      {"undelivered, first row", [&] { sospesi([](auto &d) { DoubleClick(d.lstRecords, 0); }); }, "primo", "1"},
      {"undelivered, second row", [&] { sospesi([](auto &d) { DoubleClick(d.lstRecords, 1); }); }, "secondo", "2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the form before each case keeps a load left over from the previous case from
    // passing the checks.
    f.AzzeraScheda();
    c.open();
    EXPECT_EQ(f.mem("memVettore")->text(), c.vettore);
    EXPECT_EQ(f.lblPosizione->text(), c.position);
    EXPECT_EQ(f.linea(1).txtImporto->text(), "99,00");
    EXPECT_EQ(f.txtTotFattura->text(), "7,00");
  }
  f.AzzeraScheda();
  // The tag is compared exactly: "DDT" in upper case makes the double-click load nothing, so
  // position and customer stay empty.
  trova({}, [&](TfrmTrovaDDT_PB &dialog) {
    dialog.lblMemory->setText("DDT");
    DoubleClick(dialog.lstRecords, 0);
  });
  EXPECT_EQ(f.lblPosizione->text(), "");
  EXPECT_EQ(f.txtCliente->text(), "");
}

// Reads the seven labels in the same order CampiDialogo reads the dialog's fields, so the two
// lists compare index by index.
QStringList Etichette(const TfrmDDTBrevi &f) {
  QStringList testi;
  for (const char *name : {"memVettore", "memDestinazione", "memCausale", "memAspetto", "memOraPartenza",
                           "memOraConsegna", "memPorto"})
    testi << f.mem(name)->text();
  return testi;
}

QStringList CampiDialogo(const TfrmDatiTrasporto_PB &d) {
  return {d.txtVettore->text(),     d.txtDestinazione->text(), d.txtCausale->text(), d.txtAspetto->text(),
          d.txtOraPartenza->text(), d.txtOraConsegna->text(),  d.txtPorto->text()};
}

TEST_F(DDTBreviListeTest, TransportDataOpenWithTheLabelsAndApplyWritesThemTrimmed) {
  // The spaces around " Corriere " show that the dialog trims what it loads from the labels.
  const QStringList prima{" Corriere ", "Magazzino Nord", "Vendita", "Scatole", "", "", "Franco"};
  const char *const nomi[] = {"memVettore", "memDestinazione", "memCausale", "memAspetto",
                              "memOraPartenza", "memOraConsegna", "memPorto"};
  for (int i = 0; i < 7; ++i) f.mem(nomi[i])->setText(prima[i]);
  QStringList aperti, dettagli;
  modal.script<TfrmDatiTrasporto_PB>([&](TfrmDatiTrasporto_PB &d) {
    aperti = CampiDialogo(d);
    dettagli << d.lblMemory->text() << d.windowTitle() << QString::number(d.txtPorto->itemIndex())
             << QString::number(d.txtPorto->count());
    // The fields get blank, padded and generated values. "   " is stored empty and "  Reso  " as
    // "Reso". The departure button writes the fixture's 08:05 with the date.
    d.txtVettore->setText("   ");
    d.txtCausale->setText("  Reso  ");
    drive::click(d.impOraPartenza);
    d.txtPorto->setText(" Porto franco ");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdDatiBlocco);
  EXPECT_EQ(aperti, (QStringList{"Corriere", "Magazzino Nord", "Vendita", "Scatole", "", "", "Franco"}));
  // "Franco" matches neither of the two list items exactly, so the combo shows the text with index
  // -1.
  EXPECT_EQ(dettagli, (QStringList{"ddt", " Dati trasporto", "-1", "2"}));
  EXPECT_EQ(Etichette(f), (QStringList{"", "Magazzino Nord", "Reso", "Scatole", "Ore 08:05 del 04/05/2026", "",
                                       "Porto franco"}));

  // Cancel, or another tag, writes nothing.
  for (const char *tag : {"", "DDT"}) {
    // An empty tag clicks Annulla, while "DDT" sets a wrong-case tag and clicks Applica. In both
    // cases the carrier keeps the empty value from the first apply.
    modal.script<TfrmDatiTrasporto_PB>([&](TfrmDatiTrasporto_PB &d) {
      d.txtVettore->setText("Altro");
      if (*tag) d.lblMemory->setText(tag);
      drive::click(*tag ? d.btnApplica : d.btnAnnulla);
    });
    drive::click(f.cmdDatiBlocco);
    EXPECT_EQ(f.mem("memVettore")->text(), "") << tag;
  }
}

// The applied values reach the archive with the save, at their offsets.
TEST_F(DDTBreviListeTest, TransportDataAreStoredByTheSave) {
  // Item 1 of the porto list is "Assegnato", which the byte check below finds at offset 1126.
  modal.script<TfrmDatiTrasporto_PB>([&](TfrmDatiTrasporto_PB &d) {
    d.txtVettore->setText("Corriere");
    drive::choose(d.txtPorto, 1);
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdDatiBlocco);
  f.txtCliente->setText("Bianchi");
  f.txtNumFatt->setText("1");
  f.txtData->setText("04/05/2026");
  drive::click(f.cmdSalva);
  const QByteArray bytes = FileBytes(archivio());
  // Each stored text begins with a byte holding its length: 8 for "Corriere", 9 for "Assegnato".
  EXPECT_EQ(bytes.mid(820, 9), QByteArray("\x08" "Corriere", 9));
  EXPECT_EQ(bytes.mid(1126, 10), QByteArray("\x09" "Assegnato", 10));
}

// Enter walks the seven fields in order and then wraps from Porto back to Vettore. The ring's last
// entry checks that wrap.
TEST_F(DDTBreviListeTest, TransportDataEnterGoesRoundTheSevenFields) {
  TfrmDatiTrasporto_PB d(&f);
  drive::activate(&d);
  std::vector<QWidget *> ring{d.txtVettore,     d.txtDestinazione, d.txtCausale, d.txtAspetto,
                              d.txtOraPartenza, d.txtOraConsegna,  d.txtPorto,   d.txtVettore};
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    drive::press(ring[i], Qt::Key_Return);
    EXPECT_TRUE(haFuoco(ring[i + 1])) << i;
  }
  // Typing 60 characters keeps only 50, the carrier field's limit.
  drive::type(d.txtVettore, QString(60, 'v'));
  EXPECT_EQ(d.txtVettore->text(), QString(50, 'v'));
}

}  // namespace
