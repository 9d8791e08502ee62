#pragma once
// The 50-line sales document editors as their tests meet them: the global instance shown
// on a fixed day, with helpers that fill the required fields and store documents. One
// fixture per family: PreventiviFixture (the quotes), DDTFixture (transport documents).
#include <QApplication>
#include <QFile>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/IniFile.h"
#include "registries/RegistryFixtures.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"

namespace preventivi {
using D = DocumentoVenditaFields;
inline const QString kIni = QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini");
inline const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
inline const QString kSalvata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The text of a printed object of the first page; "<none>" when the page has no such object.
inline QString Testo(const report::PreparedReport &stampato, const QString &nome) {
  if (stampato.pages.empty()) return "<no page>";
  const report::ReportObject *object = stampato.pages[0].find(nome);
  return object ? object->text() : QString("<none>");
}

// `proprio`: the family's own required header field (the quote's subject, the transport
// document's reason).
template <class Editor>
class Documento50Fixture : public AppTest {
protected:
  // `editor`: the global instance, built when the fixture takes it.
  Documento50Fixture(FormSlot<Editor> Forms::*editor, const char *archivioFile, const char *proprio)
      : f(*(forms().*editor)), archivio_(QString::fromLatin1(archivioFile)), proprio_(proprio) {
    Clock::setForTests([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
  }
  Edit *c(const char *name) const { return f.campo(QString::fromLatin1(name)); }
  QWidget *focused() const { return QApplication::focusWidget(); }
  void apri() { drive::activate(&f); }
  void imposta(const QString &file, const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(file)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString archivio() const { return programFile(archivio_); }
  QByteArray bytes() const { return FileBytes(archivio()); }
  // The nine required fields filled.
  void compila() {
    c("txtNumero")->setText("12");
    c("txtData")->setText("04/05/2026");
    c("txtVenditore")->setText("Gomme Rossi");
    c("txtCognome")->setText("Bianchi");
    c("txtNome")->setText("Anna");
    c(proprio_)->setText("Quattro pneumatici");
    f.linea(1).txtQuant->setText("4");
    f.linea(1).txtDescBene->setText("Pneumatico 205/55 R16");
    f.linea(1).txtPrezzoUni->setText("80");
    f.linea(1).txtPercIva->setText("22,00");
  }
  // Stored documents numbered 1..count, each line 1 with the given rate and nature.
  void documenti(int count, const QString &rate = {}, const QString &nature = {}) {
    TArchivio file(archivio_, D::Size);
    ASSERT_TRUE(file.ApriArchivio());
    for (int i = 1; i <= count; ++i) {
      TDocumentoVendita record;
      record.ScriviCampo(D::Numero, QString::number(i));
      record.ScriviCampo(D::CampoLinea(D::PercIva, 1), rate);
      record.ScriviCampo(D::CampoLinea(D::Esenz, 1), nature);
      record.ScriviCampo(D::CampoLinea(D::PrezzoTot, 1), "99,00");
      record.ScriviCampo(D::TotFattura, "123,45");
      ASSERT_EQ(file.AccodaScheda(record), i);
    }
    file.ChiudiArchivio();
  }
  bool beniAllaPrimaPagina() const {
    return f.panBeni->isVisible() && !f.panCondizioni->isVisible() && !f.btnBeni->isEnabled() &&
           f.panLinee[0]->isVisible() && !f.panLinee[1]->isVisible() && !f.btnIndietro->isEnabled() &&
           f.lblScorri->text() == "-----  Linee da 1 a 10  -----";
  }

  // A required field and its warning, and where the editor shows it: the header needs no
  // section; a customer field shows its section; a line field the goods' first page.
  struct Obbligo {
    const char *field;
    const char *warning;
    enum { Testata, Condizioni, Beni } where;
  };
  // Each field left blank in turn, the rest filled, saved from the other section (the goods
  // at page 3, or the customer's): its warning alone, its place shown, the focus on it, no
  // total computed and nothing written.
  void controllaObbligatori(std::initializer_list<Obbligo> obblighi) {
    apri();
    for (const Obbligo &k : obblighi) {
      SCOPED_TRACE(k.field);
      messages.shown.clear();
      compila();
      Edit *field = f.template findChild<Edit *>(k.field);
      ASSERT_TRUE(field);
      field->setText("   ");
      if (k.where == Obbligo::Beni) {
        f.mostraSezione(FamigliaDocumento::Dove::Condizioni);
      } else {
        f.btnBeniClick();
        f.mostraPaginaLinee(3);
      }
      drive::click(f.cmdSalva);
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
      EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(k.warning));
      if (k.where == Obbligo::Condizioni) {
        EXPECT_TRUE(f.panCondizioni->isVisible());
        EXPECT_FALSE(f.btnCondizioni->isEnabled());
      }
      if (k.where == Obbligo::Testata) {
        EXPECT_TRUE(f.panBeni->isVisible()) << "the header needs no section";
      }
      if (k.where == Obbligo::Beni) {
        EXPECT_TRUE(beniAllaPrimaPagina());
      }
      EXPECT_EQ(focused(), field);
      EXPECT_EQ(f.lblTotFattura->text(), "---");
    }
    EXPECT_FALSE(QFile::exists(archivio()));
  }

  // Presses a print button and the dialog's Stampa, the print dialog confirmed or
  // cancelled; the dialog closes either way. What the print dialog was shown.
  template <class Dialog>
  report::PreparedReport stampa(QAbstractButton *pulsante, const char *caption, bool annulla = false) {
    ScriptedPrintUi printing;
    printing.cancel = annulla;
    bool aperto = true;
    modal.script<Dialog>([&](Dialog &d) {
      EXPECT_EQ(d.windowTitle(), caption);
      drive::click(d.btnStampa);
      aperto = d.isVisible();
    });
    drive::click(pulsante);
    EXPECT_FALSE(aperto);
    EXPECT_EQ(printing.printDialogs.size(), 1u);
    return printing.printDialogs.empty() ? report::PreparedReport{} : printing.printDialogs[0];
  }

  Editor &f;

private:
  QString archivio_;
  const char *proprio_;
};

class PreventiviFixture : public Documento50Fixture<TfrmPreventivi> {
protected:
  PreventiviFixture() : Documento50Fixture(&Forms::frmPreventivi, ArchivioPreventivi, "txtOggetto") {}
  void preventivi(int count, const QString &rate = {}, const QString &nature = {}) { documenti(count, rate, nature); }
};

class DDTFixture : public Documento50Fixture<TfrmDDT> {
protected:
  DDTFixture() : Documento50Fixture(&Forms::frmDDT, ArchivioDDT, "txtCausale") {}
};
}  // namespace preventivi
