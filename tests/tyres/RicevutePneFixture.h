/*
 * Gives the tyre quote editor tests their shared ground. RicevutePneTest sets the thirty-line
 * editor fixture to TfrmRicevutePne and TPreventivoPne, with the quote archive, the settings file
 * and a clock at 10:00, and renames its archive helpers. ControllaPittogramma checks a drawn label
 * picture pixel by pixel and collects it, so later pictures must differ from it.
 * FamigliaRicevutePne holds the constants and widget lists that the shared typed suites read;
 * RicevutePneTest.cpp instantiates those suites on it.
 */
#pragma once
// What the tyre quote editor tests share: the thirty-line editor fixture on the tyre quotes,
// the clock at 10:00, Zizezevo_Vivirerizid.ini; the check of a label pictogram.
#include <QImage>
#include <vector>

#include "app/Forms.h"
#include "common/PreventivoPneRecord.h"
#include "support/EditorTrentaFixture.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/TfrmRicevutePne.h"

using Q = PreventivoPneFields;
using CampiPreventivo = CampiScheda<TPreventivoPne>;

// Inline, so every test file that includes the header shares one definition.
inline const QString kIniPne = QStringLiteral("Zizezevo_Vivirerizid.ini");

// A pictogram of the tyre's EU label as drawn, on screen or on paper: of its size, a white
// drawing of more than `white` pixels on dark blue, unlike every one `seen` before it.
inline void ControllaPittogramma(const QImage &drawn, QSize size, int white, std::vector<QImage> &seen) {
  // Converted to RGB32 so that pixelColor compares opaque colours whatever format the grab
  // produced.
  const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), size);
  // The top-left pixel must be the dark blue background.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0xFF00008B));
  int bianchi = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) bianchi += image.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_GT(bianchi, white);
  // The image is compared with every earlier one in `seen` and then added, so the caller decides
  // the scope by when it empties `seen`.
  for (const QImage &other : seen) EXPECT_NE(image, other);
  seen.push_back(image);
}

class RicevutePneTest : public EditorTrentaTest<TfrmRicevutePne, TPreventivoPne> {
protected:
  RicevutePneTest()
      : EditorTrentaTest(&Forms::frmRicevutePne, QString::fromLatin1(ArchivioPreventiviPne), kIniPne, QTime(10, 0)) {}
  int preventiviInArchivio() const { return schedeInArchivio(); }
  // Writes the given quotes to the archive in order; positions count from 1, as in preventivo(2).
  void preventivi(std::initializer_list<CampiPreventivo> quotes) { schede(quotes); }
  TPreventivoPne preventivo(int n) { return scheda(n); }
};

// The family's entries for the cases every thirty-line editor shares (support/EditorTrentaCasi.h).
struct FamigliaRicevutePne {
  using Fixture = RicevutePneTest;
  using Editor = TfrmRicevutePne;
  using Campi = PreventivoPneFields;
  using Trova = TfrmTrovaRicevutePne;
  static inline const QString ini = kIniPne;
  static constexpr const char *sezioneNumerazione = "Numerazione Preventivi Pneumatici";
  // A start value with a decimal comma.
  static constexpr const char *inizioErrato = "1,5";
  static QString inizioNonValido() { return TfrmRicevutePne::kInizioNonValido; }
  static QString impostazioniNonSalvate() { return TfrmRicevutePne::kImpostazioniNonSalvate; }
  // Six groups: the numbering and the export each stand alone.
  static GruppiBarra barra() {
    return {
        {"shpPulsanti01", {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese"}},
        {"shpPulsanti02", {"cmdAnteprima", "cmdStampa", "cmdPDF"}},
        {"shpPulsanti03", {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}},
        {"shpPulsanti04", {"cmdNumerazione"}},
        {"shpPulsanti05", {"cmdEsporta"}},
        {"shpPulsanti06", {"cmdGuida", "cmdEsci"}},
    };
  }
  static constexpr const char *numeroMancante =
      "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.";
  static constexpr const char *dataMancante =
      "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.";
  static constexpr const char *calendario = "ricevutepne_data";
  // Enter opens the picker too.
  static constexpr Qt::Key cancellaData = Qt::Key_Backspace;
  // Keys that open the date picker; Enter is among them.
  static constexpr Qt::Key tastiCalendario[] = {Qt::Key_Return, Qt::Key_A, Qt::Key_Right};
  static constexpr const char *tagTrova = "ricevute_pneumatici";
  static constexpr const char *titoloTrova = " Trova preventivi per pneumatici in archivio";
  // The length of "Prev. n. ", the same 9 that Numeri skips.
  static constexpr int inizioNumero = 9;  // "Prev. n. 12 del ..."
  static constexpr const char *tagClienti = "ricevute_pneumatici";
  // The vehicle comes with the customer; the plate is emptied.
  static void primaDelCliente(TfrmRicevutePne &f) { f.memTarga->setText("OLD"); }
  // Pairs of shown text and wanted text after the customer import.
  static std::vector<std::pair<QString, QString>> dalCliente(const TfrmRicevutePne &f) {
    return {{f.memVeicolo->text(), "Autovettura"}, {f.memMarca->text(), "Fiat Tipo"},
            {f.memColore->text(), "ZFA123"},       {f.memImmatricolazione->text(), "01/01/2020"},
            {f.memAlimentazione->text(), "Benzina"}, {f.memTarga->text(), ""}};
  }
  static std::vector<std::tuple<QAbstractButton *, const char *, const char *>> aperture(
      const TfrmRicevutePne &f) {
    return {
        {f.cmdTrova, "ricevute_pneumatici", "TfrmTrovaRicevutePne"},
        {f.cmdSospese, "", "TfrmSospeseRicPne"},
        {f.cmdAnteprima, "", "TfrmAnteprimaRicPne"},
        {f.cmdStampa, "", "TfrmStampaRicPne"},
        {f.cmdPDF, "", "TfrmCrea_PDF_RicPne"},
        {f.cmdEsporta, "", "TfrmExpRicevutePne"},
        {f.cmdDatiComputer, "ricevute_pneumatici", "TfrmDatiVeicolo"},
        {f.impCliente, "ricevute_pneumatici", "TfrmTrovaClienti"},
        {f.linea(3).impMag, "ric_pne_art_03", "TfrmImportaMagazzinoPne"},
        {f.btnLogo, "", "TfrmLogo"},
        {f.cmdGuida, "", "TfrmGuida"},
    };
  }
  // The button, its text, the memo and the value used by the shared lock case.
  static constexpr const char *pulsanteBlocco = "cmdDatiComputer";
  static constexpr const char *testoPulsanteBlocco = "Dati veicolo";
  static constexpr const char *bloccoMemo = "memTarga";
  static constexpr const char *bloccoValore = "AB123CD";
  static constexpr const char *titoloGuida = "Applicazione Preventivi per pneumatici.";
  static QString testoGuida() { return GuidaPneumatici::Preventivi(); }
  static constexpr int paragrafiGuida = 7;
  // Each widget with its expected hint text; the first page group expects an empty hint.
  static std::vector<std::pair<QWidget *, const char *>> suggerimenti(const TfrmRicevutePne &f) {
    return {
        {f.cmdNuovo, "Prepara la schermata per l'emissione di un nuovo preventivo."},
        {f.cmdSalva, "Salva o aggiorna il preventivo corrente."},
        {f.cmdPrimo, "Visualizza il primo preventivo in archivio."},
        {f.cmdUltimo, "Visualizza l'ultimo preventivo in archivio."},
        {f.cmdNumerazione, "Imposta il numero iniziale per la numerazione dei preventivi per pneumatici."},
        {f.cmdPDF, "Esporta il preventivo corrente in formato PDF."},
        {f.cmdTrova, "Trova un preventivo in archivio."},
        {f.cmdSospese, "Visualizza il riepilogo dei preventivi in sospeso."},
        {f.cmdEsporta, "Esporta i preventivi in archivio in un file di Microsoft Excel."},
        {f.cmdEsci, "Esci da questa schermata di lavoro."},
        {f.btnCancDitta, "Cancella i dati della Ditta emittente."},
        {f.btnLogo, "Carica il logo della Ditta emittente."},
        {f.btnCodFiscCliente, "Controlla il codice fiscale."},
        {f.impCliente, "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
        {f.cmdDatiComputer, "Apri la finestra per l'inserimento dei dati del veicolo."},
        {f.impOggi, "Inserisci la data corrente."},
        {f.cmdCalcola, "Effettua il calcolo dei totali."},
        {f.imgAvanti[0], "Visualizza i prossimi cinque articoli."},
        {f.linea(1).chkEs, "Contrassegna come articolo esente da IVA."},
        {f.chkSaldata, "Contrassegna come preventivo in sospeso."},
        {f.imgIndietro[0], "-"},  // the grey arrow has no hint of its own: the line keeps its text
        {f.grpPage[0], ""},
    };
  }
};
