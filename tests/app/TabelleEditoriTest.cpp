// The tables of the document editors that name controls, walked whole: every hint, every
// required field, every opener of a dialog, every group of a command bar and its commands
// names a control the editor has, and every numbering series is one its settings file
// holds. A row that named nothing would leave a control without its hint, a field
// unchecked, a button that opens nothing or a command nowhere on the bar.
#include <QStringList>

#include "common/Text.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

// The names of the rows that name no control of `form`: neither as written nor, for a
// line's control written without its two digits, on each line 1 .. linee (then the lines
// that lack it).
template <class Row>
QStringList SenzaControllo(const QWidget &form, const std::vector<Row> &righe, const char *Row::*nome,
                           int linee = 0) {
  QStringList mancanti;
  for (const Row &riga : righe) {
    const QString name = QString::fromLatin1(riga.*nome);
    if (form.findChild<QWidget *>(name)) continue;
    QStringList senzaLinea;
    for (int n = 1; n <= linee; ++n)
      if (!form.findChild<QWidget *>(NomeNumerato(name, n))) senzaLinea << NomeNumerato(name, n);
    mancanti << (senzaLinea.size() == linee ? QStringList{name} : senzaLinea);
  }
  return mancanti;
}

class TabelleEditoriTest : public AppTest {};

TEST_F(TabelleEditoriTest, TheFiftyLineTablesNameTheEditorsControls) {
  using F = FamigliaDocumento;
  const struct {
    const char *editor;
    Form *form;
    F famiglia;
  } casi[] = {
      {"quotes", forms().frmPreventivi.form(), TfrmPreventivi::Famiglia()},
      {"transport documents", forms().frmDDT.form(), TfrmDDT::Famiglia()},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.editor);
    const F &f = c.famiglia;
    EXPECT_EQ(SenzaControllo(*c.form, f.suggerimenti, &F::Suggerimento::nome, f.linee), QStringList());
    EXPECT_EQ(SenzaControllo(*c.form, f.obbligatori, &F::Obbligatorio::nome), QStringList());
    EXPECT_EQ(SenzaControllo(*c.form, f.aperture, &F::Apertura::apertoDa, f.linee), QStringList());
    EXPECT_EQ(SenzaControllo(*c.form, f.venditore, &F::ChiaveVenditore::nome), QStringList());
    EXPECT_NE(Numerazione::PerTag(f.numerazione), nullptr) << f.numerazione.toStdString();
  }
}

TEST_F(TabelleEditoriTest, TheThirtyLineTablesNameTheEditorsControls) {
  using F = FamigliaTrenta;
  constexpr int linee = LineDocumentEditorTrenta::kLinee;
  const struct {
    const char *editor;
    Form *form;
    F famiglia;
  } casi[] = {
      {"tyre quotes", forms().frmRicevutePne.form(), TfrmRicevutePne::Famiglia()},
      {"short quotes", forms().frmPreventiviBrevi.form(), TfrmPreventiviBrevi::Famiglia()},
      {"short transport documents", forms().frmDDTBrevi.form(), TfrmDDTBrevi::Famiglia()},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.editor);
    const F &f = c.famiglia;
    EXPECT_EQ(SenzaControllo(*c.form, LineDocumentEditorTrenta::SuggerimentiComuni(), &F::Suggerimento::nome, linee),
              QStringList());
    EXPECT_EQ(SenzaControllo(*c.form, f.suggerimenti, &F::Suggerimento::nome, linee), QStringList());
    EXPECT_EQ(SenzaControllo(*c.form, f.aperture, &F::Apertura::apertoDa, linee), QStringList());
    EXPECT_NE(f.impostazioni().PerTag(f.numerazione), nullptr) << f.numerazione.toStdString();
    struct Nome {
      const char *nome;
    };
    std::vector<Nome> barra;
    for (const F::GruppoBarra &gruppo : f.barra) {
      barra.push_back({gruppo.nome});
      for (const char *comando : gruppo.comandi) barra.push_back({comando});
    }
    EXPECT_EQ(SenzaControllo(*c.form, barra, &Nome::nome), QStringList());
  }
}

}  // namespace
