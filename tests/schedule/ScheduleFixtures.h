#pragma once
// What the schedule tests share: a clock set to a fixed day, cards written straight into
// a year's archive, and the editor opened on a year.
#include <QFile>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/ScadenzaRecord.h"
#include "schedule/Scadenze.h"
#include "schedule/TfrmScadenzario.h"
#include "support/AppTest.h"

using S = ScadenzaFields;
using Campi = std::vector<std::pair<S::Campo, QString>>;

inline QByteArray FileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A card due on `data` ("dd/mm/yyyy") at `ora` ("hh:mm"), as the editor stores it, with
// the other fields given.
inline Campi Scadenza(const QString &data, const QString &ora, const QString &avviso, Campi altri = {}) {
  const QString mese = Mesi().at(data.mid(3, 2).toInt() - 1);
  Campi campi = {{S::Giorno, data.left(2)},   {S::Mese, mese},           {S::Anno, data.mid(6)},
                 {S::Data, data},             {S::OreApp, ora.left(2)},  {S::MinutiApp, ora.mid(3)},
                 {S::Ora, ora},               {S::Avviso, avviso},       {S::DaConfermare, "No"},
                 {S::Effettuata, "No"}};
  for (const auto &campo : altri) {
    bool replaced = false;
    for (auto &existing : campi)
      if (existing.first == campo.first) existing.second = campo.second, replaced = true;
    if (!replaced) campi.push_back(campo);
  }
  return campi;
}

class ScheduleTest : public AppTest {
protected:
  ScheduleTest() { setToday(QDate(2025, 3, 10)); }

  void setToday(const QDate &today) {
    Clock::setForTests([today] { return QDateTime(today, QTime(9, 0)); });
  }
  QString yearFile(const QString &year) const { return programFile(year + ".sca"); }

  void writeCards(const QString &year, std::initializer_list<Campi> cards) {
    TArchivio file(yearFile(year), TScadenza::Size);
    ASSERT_TRUE(file.ApriArchivio());
    for (const Campi &card : cards) {
      TScadenza record;
      for (const auto &[field, value] : card) record.ScriviCampo(field, value);
      ASSERT_GT(file.AccodaScheda(record), 0);
    }
    file.ChiudiArchivio();
  }
  TScadenza readCard(const QString &year, int n) {
    TScadenza record;
    TArchivio file(yearFile(year), TScadenza::Size);
    EXPECT_TRUE(file.ApriArchivio());
    EXPECT_TRUE(file.LeggiScheda(n, record));
    file.ChiudiArchivio();
    return record;
  }

  // The editor shown, then the year opened on its start panel.
  TfrmScadenzario &openYear(const QString &year) {
    TfrmScadenzario &editor = *forms().frmScadenzario;
    drive::activate(&editor);
    editor.txtAnno->setText(year);
    drive::click(editor.btnApri);
    return editor;
  }

  // A complete new card for 05 Marzo at 10:30, filled as a person would.
  void fillCard(TfrmScadenzario &editor) {
    editor.txtGiorno->setText("05");
    editor.txtMese->setText("Marzo");
    editor.txtOreApp->setText("10");
    editor.txtMinutiApp->setText("30");
    editor.txtAvviso->setText("3");
    editor.txtVeicolo->setText("Autovettura");
    editor.txtMarca->setText("Fiat");
    editor.txtModello->setText("Panda");
    editor.txtTarga->setText("AB123CD");
    editor.txtManutenzione->setText("Tagliando");
  }
};
