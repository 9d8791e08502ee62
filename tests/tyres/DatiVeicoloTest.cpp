// The vehicle data of the tyre quote: opened with the editor's labels, written back trimmed
// by "Applica e chiudi" for its caller only, the plate's letters upper-cased as typed.
#include "RicevutePneFixture.h"
#include "tyres/TfrmDatiVeicolo.h"

namespace {

// f is opened first; etichette and campi list the six labels and the six dialog fields in the same
// order, so the two lists compare item by item.
class DatiVeicoloTest : public RicevutePneTest {
protected:
  DatiVeicoloTest() { apri(); }
  QStringList etichette() const {
    return {f.memVeicolo->text(),          f.memMarca->text(),         f.memColore->text(),
            f.memImmatricolazione->text(), f.memAlimentazione->text(), f.memTarga->text()};
  }
  static QStringList campi(const TfrmDatiVeicolo &d) {
    return {d.txtVeicolo->text(),          d.txtMarca->text(),         d.txtColore->text(),
            d.txtImmatricolazione->text(), d.txtAlimentazione->text(), d.txtTarga->text()};
  }
  void riempiEtichette() {
    const QStringList testi{" Autovettura ", "Fiat Tipo", "ZFA123", "01/01/2020", "Benzina", "ab123cd"};
    QLabel *const labels[] = {f.memVeicolo,          f.memMarca,         f.memColore,
                              f.memImmatricolazione, f.memAlimentazione, f.memTarga};
    // testi[i] goes to labels[i]; the first text has blanks at its ends and the plate is lower
    // case, so the test sees the trimming on opening and that the plate is not upper-cased.
    for (int i = 0; i < 6; ++i) labels[i]->setText(testi[i]);
  }
};

TEST_F(DatiVeicoloTest, OpensWithTheLabelsAndApplyWritesThemTrimmed) {
  riempiEtichette();
  QStringList aperti, tag;
  // The script runs when the click on cmdDatiComputer opens the dialog, so it has to be set before
  // that click.
  modal.script<TfrmDatiVeicolo>([&](TfrmDatiVeicolo &d) {
    aperti = campi(d);
    tag << d.lblMemory->text() << d.windowTitle();
    d.txtVeicolo->setText("  Furgone  ");
    // Blanks only: trimmed, this becomes the empty label expected below.
    d.txtMarca->setText("   ");
    d.txtColore->setText(" Iveco  Daily ");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdDatiComputer);
  // The stored plate is shown as it is: only typing upper-cases it.
  EXPECT_EQ(aperti, (QStringList{"Autovettura", "Fiat Tipo", "ZFA123", "01/01/2020", "Benzina", "ab123cd"}));
  EXPECT_EQ(tag, (QStringList{"ricevute_pneumatici", " Dati veicolo"}));
  // "Iveco  Daily" keeps its double inner space, so only the ends are trimmed.
  EXPECT_EQ(etichette(), (QStringList{"Furgone", "", "Iveco  Daily", "01/01/2020", "Benzina", "ab123cd"}));
}

TEST_F(DatiVeicoloTest, CancelOrAnotherTagWritesNothing) {
  riempiEtichette();
  const QStringList prima = etichette();
  const struct {
    const char *name;
    const char *tag;  // nullptr: the editor's
    bool apply;
  } cases[] = {{"cancel", nullptr, false}, {"other tag", "Ricevute_pneumatici", true}, {"no tag", "", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    bool chiuso = false;
    modal.script<TfrmDatiVeicolo>([&](TfrmDatiVeicolo &d) {
      d.txtVeicolo->setText("Moto");
      if (c.tag) d.lblMemory->setText(c.tag);
      drive::click(c.apply ? d.btnApplica : d.btnAnnulla);
      chiuso = !d.isVisible();
    });
    drive::click(f.cmdDatiComputer);
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(etichette(), prima);
  }
}

TEST_F(DatiVeicoloTest, PlateUpperCasesAToZAsTypedAndEnterGoesRound) {
  // Built directly rather than through the command, so no modal script is needed.
  TfrmDatiVeicolo d(&f);
  drive::activate(&d);
  EXPECT_EQ(QApplication::focusWidget(), d.txtVeicolo);
  drive::focus(d.txtTarga);
  // a and b become upper case, while 'à' lies outside A to Z and stays as typed, and so does the
  // space.
  drive::type(d.txtTarga, QString::fromUtf8("ab à"));
  EXPECT_EQ(d.txtTarga->text(), QString::fromUtf8("AB à"));
  // Return on the last field, the plate, wraps the focus back to the first.
  drive::press(d.txtTarga, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d.txtVeicolo);
  // Other fields keep what is typed; the registration date takes 30 characters, no more.
  drive::focus(d.txtImmatricolazione);
  // Of the 31 characters typed, the last one is refused.
  drive::type(d.txtImmatricolazione, QString(31, 'x'));
  EXPECT_EQ(d.txtImmatricolazione->text(), QString(30, 'x'));
  drive::focus(d.txtMarca);
  drive::type(d.txtMarca, "fiat");
  EXPECT_EQ(d.txtMarca->text(), "fiat");
}

}  // namespace
