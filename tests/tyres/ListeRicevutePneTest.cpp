// The row of a tyre quote, the pending list and the find dialog: which quotes they list,
// in which order, and the quote a double-click brings back into the editor.
#include "RicevutePneFixture.h"
#include "registries/TrovaListeFixtures.h"
#include "tyres/ListeRicevutePne.h"

namespace {

// Builds the list row of one quote by running the RigaPreventivoPne layout over a reader of the
// record; the archive type is made with an empty path, and only its reader is taken.
QString Riga(const TPreventivoPne &preventivo) {
  return CostruisciRigo(RigaPreventivoPne(), ArchiveType::Of<TPreventivoPne>(QString()).reader(preventivo));
}

// The quote numbers of rows "Prev. n. 12 del ...".
QStringList Numeri(const QStringList &rows) {
  QStringList numeri;
  // mid(9) drops the nine characters of "Prev. n. ", and section takes the text up to the first
  // blank, so "Prev. n. 12 del 04/05/2026" gives "12".
  for (const QString &row : rows) numeri << row.mid(9).section(' ', 0, 0);
  return numeri;
}

// Worked layout: "Prev. n. " (9 characters) plus "12 del 04/05/2026" left-justified to 25, plus
// two blanks, makes 36; the customer fills 36..70; "  P.I. " and 11 digits make 18 more, to 89;
// the total part starts at 131, and the 9 characters of "  Tot. € " put the amount at 140, so
// "180,00" ends the row at 146.
TEST(RigaPreventivoPne, FixedColumnsAndTheWholeTotalAtCharacter141) {
  // The number " 12 " is stored with blanks, but the row shows "12".
  const TPreventivoPne esempio = Scheda<TPreventivoPne>({{Q::NumFatt, " 12 "},
                                                         {Q::Data, "04/05/2026"},
                                                         {Q::Cliente, "Abcdefghijklmnopqrstuvwxyz0123456789XYZ"},
                                                         {Q::IvaCliente, "01234567890"},
                                                         {Q::Riferimenti, "Ordine 5"},
                                                         {Q::TotFattura, "180,00"}});
  const QString row = Riga(esempio);
  EXPECT_EQ(row.size(), 146);
  EXPECT_EQ(row.left(36), "Prev. n. " + QString("12 del 04/05/2026").leftJustified(25) + "  ");
  // The 39-character customer is cut to its first 35.
  EXPECT_EQ(row.mid(36, 35), "Abcdefghijklmnopqrstuvwxyz012345678");
  EXPECT_EQ(row.mid(71, 18), "  P.I. 01234567890");
  // Only the reference's first letter fits before the checked 8 characters end.
  EXPECT_EQ(row.mid(89, 8), "  Rif. O");
  EXPECT_EQ(row.mid(131), QString::fromUtf8("  Tot. € 180,00"));
  EXPECT_EQ(row.mid(140), "180,00");
}

// The constructor opens the editor, so every test here starts from it.
class ListeRicevutePneTest : public RicevutePneTest {
protected:
  ListeRicevutePneTest() { apri(); }
  // The rows of the pending list, opened from the editor; then `poi`.
  QStringList sospese(const std::function<void(TfrmSospeseRicPne &)> &poi = {}) {
    QStringList rows;
    modal.script<TfrmSospeseRicPne>([&](TfrmSospeseRicPne &dialog) {
      rows = dialog.lstRecords->rowTexts();
      if (poi) poi(dialog);
    });
    drive::click(f.cmdSospese);
    return rows;
  }
  // Runs the find dialog from the editor with these filters, then plays `poi`.
  QStringList trova(std::initializer_list<std::pair<const char *, const char *>> filtri,
                    const std::function<void(TfrmTrovaRicevutePne &)> &poi = {}) {
    // Hands the family's find tag and the filters to the shared trovaCon.
    return trovaCon<TfrmTrovaRicevutePne>(FamigliaRicevutePne::tagTrova, filtri, poi);
  }
};

// Only " Sì " and "Sì" are listed: "si" without the accent, "No" and a missing value are left out.
// The list keeps archive order, so 9 comes before 10.
TEST_F(ListeRicevutePneTest, PendingListHoldsExactlySiInArchiveOrder) {
  preventivi({{{Q::NumFatt, "9"}, {Q::Saldata, QString::fromUtf8(" Sì ")}},
              {{Q::NumFatt, "8"}, {Q::Saldata, "si"}},
              {{Q::NumFatt, "7"}, {Q::Saldata, "No"}},
              {{Q::NumFatt, "6"}},
              {{Q::NumFatt, "10"}, {Q::Saldata, QString::fromUtf8("Sì")}}});
  QString caption;
  // Starts true so that the EXPECT_FALSE below passes only if the callback ran and found the count
  // label hidden or empty.
  bool conteggio = true;
  EXPECT_EQ(Numeri(sospese([&](TfrmSospeseRicPne &dialog) {
              caption = dialog.windowTitle();
              conteggio = dialog.lblTrovate->isVisible() && !dialog.lblTrovate->text().isEmpty();
            })),
            (QStringList{"9", "10"}));
  EXPECT_EQ(caption, " Riepilogo preventivi per pneumatici in sospeso");
  EXPECT_FALSE(conteggio);
}

// Two quotes with the same row: the clicked one is loaded whole with its position, as it
// was stored (nothing recomputed), whether or not the later twin is pending.
TEST_F(ListeRicevutePneTest, DoubleClickLoadsTheClickedQuoteAsStored) {
  // Both twins have the same number and customer, so their rows match. Their stored amount (99,00)
  // and total (7,00) disagree with 2 × 10,00, so any recompute after the load would show.
  const auto gemello = [](const char *nota, const char *saldata) {
    return CampiPreventivo{{Q::NumFatt, "5"},
                           {Q::Cliente, "Verdi"},
                           {Q::Note, nota},
                           {Q::CampoLinea(Q::Quant, 1), "2"},
                           {Q::CampoLinea(Q::Prezzo, 1), "10,00"},
                           {Q::CampoLinea(Q::Importo, 1), "99,00"},
                           {Q::TotFattura, "7,00"},
                           {Q::Saldata, QString::fromUtf8(saldata)}};
  };
  preventivi({gemello("primo", "Sì"), gemello("secondo", "No")});
  const struct {
    const char *name;
    std::function<void()> open;
    const char *note, *position;
  } cases[] = {
      {"find, first twin", [&] { trova({}, [](auto &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 1)); }); },
       "primo", "1"},
      {"find, second twin", [&] { trova({}, [](auto &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); }); },
       "secondo", "2"},
      {"pending", [&] { sospese([](auto &d) { DoubleClick(d.lstRecords, 0); }); }, "primo", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The editor is cleared between cases, so each case's checks see only what its double-click
    // loaded.
    f.AzzeraScheda();
    c.open();
    EXPECT_EQ(f.txtNote->text(), c.note);
    EXPECT_EQ(f.lblPosizione->text(), c.position);
    EXPECT_EQ(f.linea(1).txtImporto->text(), "99,00");
    EXPECT_EQ(f.txtTotFattura->text(), "7,00");
    // The box is ticked only for the first twin, whose Saldata is "Sì".
    EXPECT_EQ(f.chkSaldata->isChecked(), QString(c.note) == "primo");
  }
}

// A tag that differs only in case, or is another family's, still closes the dialog on a
// double-click but loads nothing into the editor.
TEST_F(ListeRicevutePneTest, FindUnderAnotherTagLoadsNothing) {
  preventivi({{{Q::NumFatt, "5"}, {Q::Note, "caricato"}}});
  for (const char *tag : {"Ricevute_pneumatici", "preventivi"}) {
    SCOPED_TRACE(tag);
    bool closed = false;
    trova({}, [&](TfrmTrovaRicevutePne &dialog) {
      dialog.lblMemory->setText(tag);
      DoubleClick(dialog.lstRecords, 0);
      // Read inside the callback, right after the double-click, while the scripted dialog is still
      // in hand.
      closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.txtNote->text(), "");
    EXPECT_EQ(f.lblPosizione->text(), "");
  }
}

}  // namespace
