// The two settings dialogs of the invoices: the three VAT rates (shown as every reader
// takes them, two decimals on leaving a field, a rate of zero refused, equal rates giving
// way to the defaults, stored in one write) and the numbering start of the invoices.
#include <QApplication>
#include <QFile>

#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmAliquoteIva.h"
#include "einvoice/TfrmNumerazioneXML.h"
#include "engines/CallerTags.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"
#include "warehouse/TfrmMagazzino.h"

namespace {

const QString kIni = QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini");

QByteArray Bytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Aliquote(const char *a, const char *b, const char *c) {
  return QByteArray("[Aliquote IVA]\r\nAliquota 1=") + a + "\r\nAliquota 2=" + b + "\r\nAliquota 3=" + c + "\r\n";
}

class ImpostazioniFattureTest : public FattureXMLFixture {
protected:
  QString ini() const { return programFile(kIni); }
  void scriviIni(const QByteArray &text) {
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Opens the rate dialog and plays the user; the three rates it showed when it opened.
  QStringList aliquote(const std::function<void(TfrmAliquoteIva &)> &play) {
    QStringList shown;
    modal.script<TfrmAliquoteIva>([&](TfrmAliquoteIva &d) {
      drive::activate(&d);
      shown = {d.txtIva01->text(), d.txtIva02->text(), d.txtIva03->text()};
      play(d);
    });
    TfrmAliquoteIva dialog;
    showModal(dialog);
    return shown;
  }
  // Types into a field as a person who first selects what it holds.
  static void digita(Edit *field, const QString &text) {
    drive::focus(field);
    field->selectAll();
    if (text.isEmpty()) drive::press(field, Qt::Key_Delete);
    drive::type(field, text);
  }
  // Types the three rates and presses "Applica e chiudi"; whether the dialog stayed open.
  static bool applica(TfrmAliquoteIva &d, const char *const (&typed)[3]) {
    Edit *const campi[] = {d.txtIva01, d.txtIva02, d.txtIva03};
    for (int n = 0; n < 3; ++n) digita(campi[n], QString::fromLatin1(typed[n]));
    drive::click(d.btnApplica);
    return d.isVisible();
  }
};

TEST_F(ImpostazioniFattureTest, RatesAreShownAsEveryReaderTakesThem) {
  const struct {
    QByteArray stored;  // empty: no file
    QStringList shown;
  } cases[] = {
      {"", {"22,00", "10,00", "5,00"}},
      {Aliquote("4,00", "0,00", "21,00"), {"4,00", "10,00", "21,00"}},
      {Aliquote("", " ", "abc"), {"22,00", "10,00", "abc"}},
      {"[Aliquote IVA]\r\nAliquota 3=0,00\r\n", {"22,00", "10,00", "5,00"}},
      {Aliquote("1E999", "-22", "\" 4,5  \""), {"1E999", "-22", " 4,5  "}},  // as stored, rate or not
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    QFile::remove(ini());
    if (!c.stored.isEmpty()) scriviIni(c.stored);
    bool open = true;
    EXPECT_EQ(aliquote([&](TfrmAliquoteIva &d) {
                drive::click(d.btnAnnulla);
                open = d.isVisible();
              }),
              c.shown);
    EXPECT_FALSE(open);
    EXPECT_EQ(Bytes(ini()), c.stored) << "Annulla writes nothing";
  }
}

// Typing: five digits or commas; leaving the field: two decimals, blank the field's default
// rate, not a number "0,00"; a text longer than five characters is never cut once typed.
TEST_F(ImpostazioniFattureTest, LeavingARateGivesTwoDecimals) {
  const struct {
    const char *typed, *shown;
  } cases[] = {
      {"4", "4,00"},       {",5", "0,50"},   {"10,", "10,00"}, {"4,567", "4,57"}, {"100", "100,00"},
      {"", "10,00"},       {",", "0,00"},    {"1,,2", "0,00"}, {"4.5a-", "45,00"}, {"123456", "12345,00"},
      {"9,995", "10,00"},
  };
  aliquote([&](TfrmAliquoteIva &d) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.typed);
      digita(d.txtIva02, QString::fromLatin1(c.typed));
      drive::press(d.txtIva02, Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), d.txtIva03);
      EXPECT_EQ(d.txtIva02->text(), c.shown);
    }
    drive::press(d.txtIva03, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtIva01) << "Enter goes round";
    drive::press(d.txtIva01, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtIva02);
  });
}

// Each field left blank shows its own default rate, the third too, and "Applica e chiudi"
// stores it there; the other two keep the rates the file held.
TEST_F(ImpostazioniFattureTest, EachFieldLeftBlankShowsAndStoresItsDefaultRate) {
  const struct {
    int campo;
    const char *shown;
    QByteArray stored;
  } cases[] = {
      {1, "22,00", Aliquote("22,00", "9,00", "4,00")},
      {2, "10,00", Aliquote("21,00", "10,00", "4,00")},
      {3, "5,00", Aliquote("21,00", "9,00", "5,00")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.campo);
    scriviIni(Aliquote("21,00", "9,00", "4,00"));
    bool open = true;
    aliquote([&](TfrmAliquoteIva &d) {
      Edit *const campi[] = {d.txtIva01, d.txtIva02, d.txtIva03};
      Edit *const campo = campi[c.campo - 1];
      digita(campo, QString());
      drive::press(campo, Qt::Key_Return);
      EXPECT_EQ(campo->text(), c.shown);
      drive::click(d.btnApplica);
      open = d.isVisible();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Bytes(ini()), c.stored);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// "Applica e chiudi" stores the three rates in order (a field left blank shows and stores
// its default); two rates that readers would take as the same rate store the defaults.
TEST_F(ImpostazioniFattureTest, ApplyStoresDistinctRatesOrTheDefaults) {
  const struct {
    const char *typed[3];
    QByteArray stored;
  } cases[] = {
      {{"22,00", "10,00", "4,00"}, Aliquote("22,00", "10,00", "4,00")},
      {{"22", "22", "4"}, Aliquote("22,00", "10,00", "5,00")},
      {{"10", "22", "10"}, Aliquote("22,00", "10,00", "5,00")},
      {{"4", "21", "21,00"}, Aliquote("22,00", "10,00", "5,00")},
      {{"", "10", "4"}, Aliquote("22,00", "10,00", "4,00")},
      {{"", "22", "4"}, Aliquote("22,00", "10,00", "5,00")},
      {{"4", "", "10"}, Aliquote("22,00", "10,00", "5,00")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    QFile::remove(ini());
    bool open = true;
    aliquote([&](TfrmAliquoteIva &d) { open = applica(d, c.typed); });
    EXPECT_FALSE(open);
    EXPECT_EQ(Bytes(ini()), c.stored);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// A rate of zero, typed as a person types it, is refused with the way to mark exempt goods:
// the dialog stays open showing what was typed, and the settings file keeps every byte.
TEST_F(ImpostazioniFattureTest, ApplyRefusesARateOfZero) {
  const struct {
    const char *typed[3];
    int named;
  } cases[] = {
      {{"22,00", "10,00", "0,00"}, 3},
      {{"22", "10", "0"}, 3},
      {{"0,00", "22,00", "5,00"}, 1},  // refused, never taken for a blank first rate equal to the second
      {{"4", "0", "0,0"}, 2},
  };
  const QByteArray before = "[Ditta]\r\nDenominazione=Officina\r\n" + Aliquote("21,00", "10,00", "4,00");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.named);
    scriviIni(before);
    messages.shown.clear();
    bool open = false;
    QStringList shown;
    aliquote([&](TfrmAliquoteIva &d) {
      open = applica(d, c.typed);
      shown = {d.txtIva01->text(), d.txtIva02->text(), d.txtIva03->text()};
      drive::click(d.btnAnnulla);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(shown.at(c.named - 1), "0,00");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text,
              QString::fromUtf8("Attenzione: l'aliquota IVA n. %1 è uguale a zero.\n\r\n\rPer i beni e i servizi "
                                "esenti non occorre indicare alcuna aliquota: nelle linee dei documenti si lascia "
                                "vuoto il campo dell'aliquota e si seleziona la natura dell'esenzione.")
                  .arg(c.named));
    EXPECT_EQ(Bytes(ini()), before);
  }
}

// Rates are compared as numbers: a rate kept as "22" in the settings file (and shown so
// until its field is left) and "22,00" typed beside it are one rate, and the three
// defaults are stored instead.
TEST_F(ImpostazioniFattureTest, ApplyTakesOneRateWrittenTwoWaysAsEqualRates) {
  const struct {
    QByteArray stored;
    int field;  // 1 to 3
    const char *typed;
    QByteArray after;
  } cases[] = {
      {Aliquote("4", "10", "22"), 2, "22", Aliquote("22,00", "10,00", "5,00")},
      {Aliquote("22", "10", "4,5"), 1, "4,50", Aliquote("22,00", "10,00", "5,00")},
      {Aliquote("21", "10", "4"), 3, "20", Aliquote("21,00", "10", "20,00")},  // the first field was left
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    scriviIni(c.stored);
    bool open = true;
    aliquote([&](TfrmAliquoteIva &d) {
      Edit *const campi[] = {d.txtIva01, d.txtIva02, d.txtIva03};
      digita(campi[c.field - 1], QString::fromLatin1(c.typed));
      drive::click(d.btnApplica);
      open = d.isVisible();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Bytes(ini()), c.after);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// A stored text that is not a rate is shown as stored and "Applica e chiudi" names it and
// writes nothing (a long text included, shown whole and never stored cut);
// once the user corrects it the three rates are stored and the rest of the file stays.
TEST_F(ImpostazioniFattureTest, ApplyRefusesAStoredTextThatIsNotARate) {
  const QByteArray lunga(40000, '1');
  const struct {
    QByteArray stored;
    const char *named;
  } cases[] = {
      {"abc", "abc"},     {"1E999", "1E999"},   {"-22", "-22"},
      {",", ","},         {"22,005", "22,005"}, {"100,01", "100,01"},
      {lunga, "11111111111111111111..."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.named);
    messages.shown.clear();
    const QByteArray before = "[Ditta]\r\nDenominazione=Officina\r\n[Aliquote IVA]\r\nAliquota 1=4,00\r\nAliquota 2=" +
                              c.stored + "\r\n";
    scriviIni(before);
    bool open = false;
    QString shown;
    aliquote([&](TfrmAliquoteIva &d) {
      shown = d.txtIva02->text();
      drive::click(d.btnApplica);
      open = d.isVisible();
      drive::click(d.btnAnnulla);
    });
    EXPECT_EQ(shown, QString::fromLatin1(c.stored));
    EXPECT_TRUE(open);
    EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8(
                                "Attenzione: l'aliquota IVA n. 2 (\"%1\") non è un numero da 0 a 100 con al massimo "
                                "due decimali.\n\r\n\rCorreggerla prima di salvare le impostazioni (es. 22,00).")
                                                     .arg(QString::fromLatin1(c.named))});
    EXPECT_EQ(Bytes(ini()), before);
  }
  scriviIni("[Ditta]\r\nDenominazione=Officina\r\n[Aliquote IVA]\r\nAliquota 1=4,00\r\nAliquota 2=abc\r\n");
  aliquote([](TfrmAliquoteIva &d) {
    digita(d.txtIva02, "21");
    drive::click(d.btnApplica);
  });
  EXPECT_EQ(Bytes(ini()), QByteArray("[Ditta]\r\nDenominazione=Officina\r\n[Aliquote IVA]\r\nAliquota 1=4,00\r\n"
                                     "Aliquota 2=21,00\r\nAliquota 3=5,00\r\n"));
}

// Every editor that offers the rates (warehouse, both 50-line documents, invoice) leaves
// out a stored text that is not a number from 0 to 100 with at most two decimals, and says
// so once when it opens, naming the settings file; one rate written two ways is offered
// once, as it is first written.
TEST_F(ImpostazioniFattureTest, EditorsLeaveOutStoredTextsThatAreNotRates) {
  const struct {
    const char *name;
    Form *editor;
    std::function<ComboEdit *()> list;
  } editors[] = {
      {"warehouse", forms().frmMagazzino, [] { return forms().frmMagazzino->txtPercIva; }},
      {"quote", forms().frmPreventivi, [] { return forms().frmPreventivi->linea(50).txtPercIva; }},
      {"transport document", forms().frmDDT, [] { return forms().frmDDT->linea(1).txtPercIva; }},
      {"invoice", forms().frmFattureXML, [] { return forms().frmFattureXML->linea(7).txtPercIva; }},
  };
  const struct {
    QByteArray stored;
    QStringList offered;
    bool notice = true;
  } cases[] = {
      {Aliquote("abc", "1E999", "-22"), {}},
      {Aliquote(",", "10,00", "22,005"), {"10,00"}},
      {Aliquote("4", "101", "100,00"), {"4", "100,00"}},
      {Aliquote("4,5", "0", "100,01"), {"4,5", "0"}},
      {Aliquote("22", "4", "22,00"), {"22", "4"}, false},
      {Aliquote("10,5", "10,50", "abc"), {"10,5"}},
  };
  const QString notice = QString::fromUtf8(
      "Attenzione: nel file delle impostazioni \"Zazaredadari_Vudazaruduz_U2V.ini\" una o più aliquote IVA non sono un "
      "numero da 0 a 100 con al massimo due decimali e non vengono proposte.\n\r\n\rCorreggerle con \"Impostazione "
      "aliquote IVA\" del menu delle fatture elettroniche.");
  for (const auto &e : editors)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(e.name) + " " + c.stored.toStdString());
      scriviIni(c.stored);
      messages.shown.clear();
      drive::activate(e.editor);
      QStringList offered;
      for (int i = 0; i < e.list()->count(); ++i) offered << e.list()->itemText(i);
      EXPECT_EQ(offered, c.offered);
      EXPECT_EQ(shownTexts(), c.notice ? std::vector<QString>{notice} : std::vector<QString>{});
      e.editor->hide();
    }
  // Rates that are all rates: no notice.
  scriviIni(Aliquote("4,00", "10", "21,5"));
  messages.shown.clear();
  drive::activate(forms().frmFattureXML);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ImpostazioniFattureTest, RatesThatCannotBeStoredAreReportedAndNothingIsWritten) {
  scriviIni(Aliquote("22,00", "10,00", "4,00"));
  const ReadOnlyFile locked(ini());
  bool open = false;
  aliquote([&](TfrmAliquoteIva &d) {
    digita(d.txtIva03, "21");
    drive::click(d.btnApplica);
    open = d.isVisible();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmAliquoteIva::kNonSalvato});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
  EXPECT_TRUE(locked.unchanged());
}

// The editor's numbering command: "Inizio" of [Numerazione Fatture] in the invoices'
// settings file, normalised on leaving; New numbers from it.
TEST_F(ImpostazioniFattureTest, TheInvoiceNumberingStartIsSetForNew) {
  drive::activate(&f);
  fatture(3);
  scriviIni(Aliquote("22,00", "10,00", "4,00"));
  QString caption, shown;
  modal.script<TfrmNumerazioneXML>([&](TfrmNumerazioneXML &d) {
    drive::activate(&d);
    caption = d.windowTitle();
    shown = d.txtInizio->text();
    EXPECT_EQ(d.lblMemory->text(), "fatture");
    d.txtInizio->selectAll();
    drive::type(d.txtInizio, "00120");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(caption, " Impostazione inizio numerazione fatture");
  EXPECT_EQ(shown, "1");
  EXPECT_EQ(Bytes(ini()), Aliquote("22,00", "10,00", "4,00") + "\r\n[Numerazione Fatture]\r\nInizio=120\r\n");
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumero->text(), "00123");
}

// Only the tag "fatture" reads or writes the key, never a document series' tag; a write
// that fails is reported with the invoices' settings message and the dialog stays open.
TEST_F(ImpostazioniFattureTest, TheNumberingDialogKnowsOnlyItsOwnTag) {
  const QByteArray stored = "[Numerazione Fatture]\r\nInizio=50\r\n[Numerazione Schede Lavoro]\r\nInizio=7\r\n";
  scriviIni(stored);
  for (const char *tag : {"lavoro", "Fatture", ""}) {
    SCOPED_TRACE(tag);
    QString shown;
    bool open = true;
    modal.script<TfrmNumerazioneXML>([&](TfrmNumerazioneXML &d) {
      drive::activate(&d);
      shown = d.txtInizio->text();
      d.txtInizio->selectAll();
      drive::type(d.txtInizio, "9");
      drive::click(d.btnApplica);
      open = d.isVisible();
    });
    OpenWithTag<TfrmNumerazioneXML>(&f, QString::fromLatin1(tag));
    EXPECT_EQ(shown, "1");
    EXPECT_FALSE(open);
    EXPECT_EQ(Bytes(ini()), stored);
  }
  const ReadOnlyFile locked(ini());
  bool open = false;
  modal.script<TfrmNumerazioneXML>([&](TfrmNumerazioneXML &d) {
    drive::activate(&d);
    EXPECT_EQ(d.txtInizio->text(), "50");
    drive::click(d.btnApplica);
    open = d.isVisible();
  });
  OpenWithTag<TfrmNumerazioneXML>(&f, " fatture ");
  EXPECT_TRUE(open);
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmAliquoteIva::kNonSalvato});
  EXPECT_TRUE(locked.unchanged());
}

}  // namespace
