// The 30-line quotes' lists and vehicle dialog: the row "Prev. n. ", the pending list (only
// "Sì", archive order, no tag), the find dialog (its two captions, loads for
// "preventivi_pb" only), the clicked quote loaded with its vehicle, and the vehicle dialog
// opened with the labels, Apply writing them trimmed for the save, Annulla nothing.
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/ListePreventiviBrevi.h"
#include "salesdocs/PreventiviBreviFixture.h"
#include "salesdocs/TfrmDatiVeicolo_PB.h"
#include "support/ReportDoubles.h"

namespace {

// Builds a quote's list row by running the RigaPreventivoBreve recipe over the record's reader.
// The archive type is made with an empty path, and only its reader is used.
QString Riga(const TPreventivoBreve &preventivo) {
  return CostruisciRigo(RigaPreventivoBreve(), ArchiveType::Of<TPreventivoBreve>(QString()).reader(preventivo));
}

// The numbers of rows "Prev. n. 12 del ...".
QStringList Numeri(const QStringList &rows) {
  // Keeps the quote number of each row: the text after the 9-character "Prev. n. " prefix, up to
  // the first space. For example, "Prev. n. 12 del 04/05/2026" gives "12". A row without the
  // prefix is reported as a failure but is still sliced.
  QStringList numeri;
  for (const QString &row : rows) {
    EXPECT_TRUE(row.startsWith("Prev. n. ")) << row.toStdString();
    numeri << row.mid(9).section(' ', 0, 0);
  }
  return numeri;
}

TEST(RigaPreventivoBreve, TheTransportDocumentsRowUnderItsOwnPrefix) {
  const TPreventivoBreve esempio = Scheda<TPreventivoBreve>({{P::NumFatt, " 12 "},
                                                             {P::Data, "04/05/2026"},
                                                             {P::Cliente, "Abcdefghijklmnopqrstuvwxyz0123456789XYZ"},
                                                             {P::IvaCliente, "012345678901"},
                                                             {P::Riferimenti, "Ordine 5"},
                                                             {P::Targa, "non nella riga"},
                                                             {P::TotFattura, "180,00"}});
  // Traced row: the number " 12 " is trimmed and "12 del …" is padded to 25 characters. The
  // 39-character customer keeps its first 35 and drops "9XYZ". The 12-digit VAT number shows its
  // first 11 characters. The reference is padded to 35. The plate never appears.
  EXPECT_EQ(Riga(esempio), "Prev. n. " + QString("12 del 04/05/2026").leftJustified(25) + "  " +
                               "Abcdefghijklmnopqrstuvwxyz012345678" + "  P.I. 01234567890" + "  Rif. " +
                               QString("Ordine 5").leftJustified(35) + QString::fromUtf8("  Tot. € 180,00"));
}

// The constructor opens the editor. Each helper clicks its list button, runs `poi` inside the
// dialog and returns the dialog's row texts. Find also takes the filters and the "preventivi_pb"
// tag.
class PreventiviBreviListeTest : public PreventiviBreviTest {
protected:
  PreventiviBreviListeTest() { apri(); }
  QStringList sospesi(const std::function<void(TfrmSospesi_PB &)> &poi = {}) {
    return righe<TfrmSospesi_PB>(f.cmdSospese, poi);
  }
  QStringList trova(std::initializer_list<std::pair<const char *, const char *>> filtri,
                    const std::function<void(TfrmTrovaPreventivi_PB &)> &poi = {}) {
    return righe<TfrmTrovaPreventivi_PB>(f.cmdTrova, poi, filtri, "preventivi_pb");
  }
};

TEST_F(PreventiviBreviListeTest, ThePendingListHoldsExactlySiInArchiveOrder) {
  // Archive order is 9, 8, 7, 6, 10. " Sì " counts once trimmed, while "No", lowercase "sì" and an
  // unset field do not. So only 9 and 10 remain, in stored order rather than numeric order.
  schede({{{P::NumFatt, "9"}, {P::Saldata, QString::fromUtf8(" Sì ")}},
             {{P::NumFatt, "8"}, {P::Saldata, "No"}},
             {{P::NumFatt, "7"}, {P::Saldata, QString::fromUtf8("sì")}},
             {{P::NumFatt, "6"}},
             {{P::NumFatt, "10"}, {P::Saldata, QString::fromUtf8("Sì")}}});
  QString caption;
  ScriptedPrintUi printing;
  EXPECT_EQ(Numeri(sospesi([&](TfrmSospesi_PB &dialog) {
              caption = dialog.windowTitle();
              drive::click(dialog.btnStampa);
            })),
            (QStringList{"9", "10"}));
  // The window caption starts with a blank, but the printed title does not.
  EXPECT_EQ(caption, " Riepilogo preventivi in sospeso");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtTitolo")->text(), "Riepilogo preventivi in sospeso");
}

TEST_F(PreventiviBreviListeTest, FindListsTheQuotesHoldingEveryFilterInTextOrder) {
  // With no filters all three quotes come back as "10", "11", "9", sorted as text. The filters
  // ignore letter case: "rossi" matches 9 and 10 and "gomme" matches 9 and 11, so both together
  // leave only 9.
  schede({{{P::NumFatt, "9"}, {P::Cliente, "Rossi Mario"}, {P::Note, "gomme"}},
             {{P::NumFatt, "10"}, {P::Cliente, "ROSSI Anna"}},
             {{P::NumFatt, "11"}, {P::Cliente, "Bianchi"}, {P::Note, "Gomme"}}});
  QString caption, numero, cliente;
  ScriptedPrintUi printing;
  EXPECT_EQ(Numeri(trova({}, [&](TfrmTrovaPreventivi_PB &dialog) {
              caption = dialog.windowTitle();
              numero = dialog.findChild<QLabel *>("lblNumFatt")->text();
              cliente = dialog.findChild<QLabel *>("lblCliente")->text();
              drive::click(dialog.btnStampa);
            })),
            (QStringList{"10", "11", "9"}));
  EXPECT_EQ(caption, " Trova preventivi in archivio");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  // The find dialog prints under a title of its own, not its caption.
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtTitolo")->text(), "Riepilogo preventivi emessi");
  EXPECT_EQ(numero, "Preventivo n.");
  EXPECT_EQ(cliente, "Cliente:");
  EXPECT_EQ(Numeri(trova({{"txtCliente", "rossi"}, {"txtNote", "gomme"}})), QStringList{"9"});
}

// Two quotes with one row: the clicked one loads whole with its vehicle and position, as
// stored; a find under another tag loads nothing.
TEST_F(PreventiviBreviListeTest, DoubleClickLoadsTheClickedQuoteWithItsVehicle) {
  // Both twins carry number 5 and differ only by plate, so the plate shown after loading tells
  // which record opened.
  const auto gemello = [](const char *targa) {
    return CampiPreventivo{{P::NumFatt, "5"},
                           {P::Cliente, "Verdi"},
                           {P::Targa, targa},
                           {P::CampoLinea(trenta::Importo, 1), "99,00"},
                           {P::TotFattura, "7,00"},
                           {P::Saldata, QString::fromUtf8("Sì")}};
  };
  schede({gemello("AA111AA"), gemello("BB222BB")});
  const struct {
    const char *name;
    std::function<void()> open;
    const char *targa, *position;
  } cases[] = {
      {"find, second twin",
       [&] { trova({}, [](auto &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); }); }, "BB222BB", "2"},
      {"pending, first row", [&] { sospesi([](auto &d) { DoubleClick(d.lstRecords, 0); }); }, "AA111AA", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the form first, so every checked value can only come from the load.
    f.AzzeraScheda();
    c.open();
    EXPECT_EQ(f.mem("memTarga")->text(), c.targa);
    EXPECT_EQ(f.lblPosizione->text(), c.position);
    EXPECT_EQ(f.linea(1).txtImporto->text(), "99,00");
    EXPECT_TRUE(f.chkSaldata->isChecked());
  }
  f.AzzeraScheda();
  // With "ddt" as the tag, the double-click loads nothing: position and customer stay empty.
  trova({}, [&](TfrmTrovaPreventivi_PB &dialog) {
    dialog.lblMemory->setText("ddt");
    DoubleClick(dialog.lstRecords, 0);
  });
  EXPECT_EQ(f.lblPosizione->text(), "");
  EXPECT_EQ(f.txtCliente->text(), "");
}

// Lists the dialog's six fields in the same order as veicolo() reads the editor's labels, so the
// two lists compare field by field.
QStringList CampiDialogo(const TfrmDatiVeicolo &d) {
  return {d.txtVeicolo->text(),          d.txtMarca->text(),         d.txtColore->text(),
          d.txtImmatricolazione->text(), d.txtAlimentazione->text(), d.txtTarga->text()};
}

// Opened with the labels trimmed; Apply writes the six fields trimmed, and the save stores
// them at 820 to 1055; Annulla, or another tag, writes nothing.
TEST_F(PreventiviBreviListeTest, TheVehicleDialogFillsTheSixLabelsForTheSave) {
  f.mem("memVeicolo")->setText(" Autovettura ");
  f.mem("memTarga")->setText("AB123CD");
  QStringList aperti, dettagli;
  modal.script<TfrmDatiVeicolo_PB>([&](TfrmDatiVeicolo_PB &d) {
    // The fields are read on opening: " Autovettura " arrives trimmed. Then blanks-only text, an
    // empty field and a typed plate are set. The plate shows upper-cased when read back after
    // Apply.
    aperti = CampiDialogo(d);
    dettagli << d.lblMemory->text() << d.windowTitle() << QString::number(d.width()) << QString::number(d.height());
    d.txtMarca->setText("  Fiat Panda ");
    d.txtColore->setText("ZFA312");
    d.txtImmatricolazione->setText("marzo 2019");
    d.txtAlimentazione->setText("   ");
    d.txtTarga->setText(QString());
    drive::type(d.txtTarga, QString::fromUtf8("xy 987è"));
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdDatiBlocco);
  EXPECT_EQ(aperti, (QStringList{"Autovettura", "", "", "", "", "AB123CD"}));
  EXPECT_EQ(dettagli, (QStringList{"preventivi_pb", " Dati veicolo", "654", "363"}));
  const QStringList applicati{"Autovettura", "Fiat Panda", "ZFA312", "marzo 2019", "", QString::fromUtf8("XY 987è")};
  EXPECT_EQ(veicolo(), applicati);

  // An empty tag clicks Annulla, and "ricevute_pneumatici" clicks Applica under a foreign tag.
  // Neither may change the labels.
  for (const char *tag : {"", "ricevute_pneumatici"}) {
    modal.script<TfrmDatiVeicolo_PB>([&](TfrmDatiVeicolo_PB &d) {
      d.txtVeicolo->setText("Altro");
      if (*tag) d.lblMemory->setText(tag);
      drive::click(*tag ? d.btnApplica : d.btnAnnulla);
    });
    drive::click(f.cmdDatiBlocco);
    EXPECT_EQ(veicolo(), applicati) << tag;
  }

  compila();
  drive::click(f.cmdSalva);
  const QByteArray bytes = FileBytes(archivio());
  // Each text is stored as a length byte followed by its characters, e.g. 0x0b = 11 for
  // "Autovettura". The blanks-only fuel field is stored as a lone zero length, and the plate's
  // last character takes one byte, so 7 characters take length 7.
  EXPECT_EQ(bytes.mid(820, 12), QByteArray("\x0b" "Autovettura"));
  EXPECT_EQ(bytes.mid(871, 11), QByteArray("\x0a" "Fiat Panda"));
  EXPECT_EQ(bytes.mid(1004, 1), QByteArray("\x00", 1));
  EXPECT_EQ(bytes.mid(1055, 8), QByteArray("\x07" "XY 987\xE8"));
}

}  // namespace
