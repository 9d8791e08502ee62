#pragma once
// What the tyre quote editor tests share: the thirty-line editor fixture on the tyre quotes,
// the clock at 10:00, Zizezevo_Vivirerizid.ini.
#include "app/Forms.h"
#include "common/PreventivoPneRecord.h"
#include "support/EditorTrentaFixture.h"
#include "tyres/TfrmRicevutePne.h"

using Q = PreventivoPneFields;
using CampiPreventivo = CampiScheda<TPreventivoPne>;

inline const QString kIniPne = QStringLiteral("Zizezevo_Vivirerizid.ini");

class RicevutePneTest : public EditorTrentaTest<TfrmRicevutePne, TPreventivoPne> {
protected:
  RicevutePneTest()
      : EditorTrentaTest(&Forms::frmRicevutePne, QString::fromLatin1(ArchivioPreventiviPne), kIniPne, QTime(10, 0)) {}
  int preventiviInArchivio() const { return schedeInArchivio(); }
  void preventivi(std::initializer_list<CampiPreventivo> quotes) { schede(quotes); }
  TPreventivoPne preventivo(int n) { return scheda(n); }
};

// The family's entries for the cases every thirty-line editor shares (support/EditorTrentaCasi.h).
struct FamigliaRicevutePne {
  using Fixture = RicevutePneTest;
  using Editor = TfrmRicevutePne;
  static inline const QString ini = kIniPne;
  static constexpr const char *sezioneNumerazione = "Numerazione Preventivi Pneumatici";
  static constexpr const char *inizioErrato = "1,5";
  static QString inizioNonValido() { return TfrmRicevutePne::kInizioNonValido; }
  static QString impostazioniNonSalvate() { return TfrmRicevutePne::kImpostazioniNonSalvate; }
  static constexpr const char *numeroMancante =
      "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.";
  static constexpr const char *dataMancante =
      "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.";
  static constexpr const char *calendario = "ricevutepne_data";
  // Enter opens the picker too.
  static constexpr Qt::Key cancellaData = Qt::Key_Backspace;
  static constexpr Qt::Key tastiCalendario[] = {Qt::Key_Return, Qt::Key_A, Qt::Key_Right};
};
