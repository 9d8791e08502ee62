/*
 * Sets up the fixture shared by the 30-line transport document editor tests, and the traits record
 * that the shared typed cases read. DDTBreviTest passes four things to EditorTrentaTest: the
 * editor's form slot, the archive name, Numerazione.ini and a clock fixed at 08:05. It also
 * renames the base's card helpers for documents. FamigliaDDTBrevi is the type parameter of the
 * shared suites. Its aliases pick the fixture, editor, field set and find dialog. Its constants
 * and static functions give the messages, keys, widget lists and texts that those cases compare
 * against.
 */
#pragma once
// What the 30-line transport document tests share: the thirty-line editor fixture on
// DDT_30_Voci.pro, the clock at 08:05, Numerazione.ini.
#include "app/Forms.h"
#include "common/DDTBreveRecord.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "support/EditorTrentaFixture.h"

using D = DDTBreveFields;
using CampiDDT = CampiScheda<TDDTBreve>;

// Both the fixture constructor and FamigliaDDTBrevi::ini use this name, so the tests and the
// shared cases read and write one settings file.
inline const QString kIniBrevi = QStringLiteral("Numerazione.ini");

class DDTBreviTest : public EditorTrentaTest<TfrmDDTBrevi, TDDTBreve> {
protected:
  // The fixed 08:05 clock keeps time-stamped values predictable, such as the departure time the
  // transport dialog writes ("Ore 08:05 del ...").
  DDTBreviTest()
      : EditorTrentaTest(&Forms::frmDDTBrevi, QString::fromLatin1(ArchivioDDTBrevi), kIniBrevi, QTime(8, 5)) {}
  // These are document-named wrappers over the base's card helpers. Positions count from 1: after
  // one stored document, the save test reads the appended record as documento(2).
  int documentiInArchivio() const { return schedeInArchivio(); }
  void documenti(std::initializer_list<CampiDDT> cards) { schede(cards); }
  TDDTBreve documento(int n) { return scheda(n); }
};

// The family's entries for the cases every thirty-line editor shares (support/EditorTrentaCasi.h).
struct FamigliaDDTBrevi {
  using Fixture = DDTBreviTest;
  using Editor = TfrmDDTBrevi;
  using Campi = DDTBreveFields;
  using Trova = TfrmTrovaDDT_PB;
  static inline const QString ini = kIniBrevi;
  static constexpr const char *sezioneNumerazione = "Numerazione DDT Brevi";
  // This value is paired with inizioNonValido(), which takes its message from the editor's own
  // family settings rather than repeating the text here.
  static constexpr const char *inizioErrato = "12a";
  static QString inizioNonValido() { return TfrmDDTBrevi::Famiglia().inizioNonValido; }
  static QString impostazioniNonSalvate() { return TfrmDDTBrevi::Famiglia().impostazioniNonSalvate; }
  static GruppiBarra barra() { return kBarraCinqueGruppi; }
  static constexpr const char *numeroMancante =
      "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.";
  static constexpr const char *dataMancante =
      "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.";
  static constexpr const char *calendario = "dataddt_pb";
  // Enter moves on from the date.
  static constexpr Qt::Key cancellaData = Qt::Key_Delete;
  static constexpr Qt::Key tastiCalendario[] = {Qt::Key_A, Qt::Key_Left, Qt::Key_5};
  static constexpr const char *tagTrova = "ddt";
  static constexpr const char *titoloTrova = " Trova Documenti di Trasporto in archivio";
  // 7 is the length of "DDT n. ", so the number in a list row starts at index 7, the same offset
  // Numeri uses in the list tests.
  static constexpr int inizioNumero = 7;  // "DDT n. 12 del ..."
  static constexpr const char *tagClienti = "ddt_pb";
  // The transport block takes nothing from the customer.
  static void primaDelCliente(TfrmDDTBrevi &) {}
  // An empty list tells the shared cases that choosing a customer fills no editor field.
  static std::vector<std::pair<QString, QString>> dalCliente(const TfrmDDTBrevi &) { return {}; }
  static std::vector<std::tuple<QAbstractButton *, const char *, const char *>> aperture(const TfrmDDTBrevi &f) {
    return {
        {f.cmdTrova, "ddt", "TfrmTrovaDDT_PB"},
        {f.cmdSospese, "", "TfrmSospesiDDT_PB"},
        {f.cmdAnteprima, "", "TfrmAnteprimaDDT_PB"},
        {f.cmdStampa, "", "TfrmStampaDDT_PB"},
        {f.cmdPDF, "", "TfrmCrea_PDF_DDT_PB"},
        {f.cmdEsporta, "", "TfrmExpDDT_PB"},
        {f.cmdDatiBlocco, "ddt", "TfrmDatiTrasporto_PB"},
        {f.impCliente, "ddt_pb", "TfrmTrovaClienti"},
        {f.linea(3).impMag, "ddt_art_03", "TfrmImportaMagazzino_PB"},
        {f.btnLogo, "", "TfrmLogo"},
        {f.cmdGuida, "", "TfrmGuida"},
    };
  }
  static constexpr const char *pulsanteBlocco = "cmdDatiTrasporto";
  static constexpr const char *testoPulsanteBlocco = "Dati trasporto";
  static constexpr const char *bloccoMemo = "memVettore";
  static constexpr const char *bloccoValore = "Corriere";
  static constexpr const char *titoloGuida = "Emissione di preventivi e DDT.";
  static QString testoGuida() { return GuidaPreventivi::Testo(); }
  // This is the paragraph count the shared help case expects in GuidaPreventivi::Testo(), the text
  // this family shares with the quotes.
  static constexpr int paragrafiGuida = 19;
  static std::vector<std::pair<QWidget *, const char *>> suggerimenti(const TfrmDDTBrevi &f) {
    return {
        {f.cmdNuovo, "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
        {f.cmdSalva, "Salva o aggiorna il Documento di Trasporto corrente."},
        {f.cmdSospese, "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
        {f.cmdPrimo, "Visualizza il primo Documento di Trasporto in archivio."},
        {f.cmdAvanti, "Visualizza il Documento di Trasporto successivo in archivio."},
        {f.cmdNumerazione, "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
        {f.cmdEsporta, "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
        {f.cmdDatiBlocco, "Apri la finestra per l'inserimento dei dati del trasporto."},
        {f.cmdCalcola, "Effettua il calcolo dei totali."},
        {f.linea(23).chkEs, "Contrassegna come articolo esente da IVA."},
        {f.chkSaldata, "Contrassegna come Documento di Trasporto consegnato."},
        {f.linea(30).impMag, "Importa i dati dell'articolo dal magazzino."},
        {f.imgAvanti[0], "Visualizza i prossimi cinque articoli."},
        {f.imgIndietro[5], "Visualizza i cinque articoli precedenti."},
    };
  }
};
