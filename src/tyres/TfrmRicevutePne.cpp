#include "tyres/TfrmRicevutePne.h"

#include <QApplication>
#include <QResizeEvent>

#include "app/CheckDialogs.h"
#include "app/Forms.h"
#include "app/InfoDialogs.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCalendario.h"
#include "app/TfrmLogo.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/IniFile.h"
#include "common/PreventivoPneRecord.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "registries/CallerTags.h"
#include "registries/Province.h"
#include "registries/TfrmTrovaClienti.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmDatiVeicolo.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RegoleLinea.h"
#include "ui/Services.h"
#include "worksheets/TfrmNumerazioneDoc.h"

const QString TfrmRicevutePne::kCaption = QStringLiteral(" Velmora - Archivio preventivi per pneumatici");
const QString TfrmRicevutePne::kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString TfrmRicevutePne::kInizioNonValido = QString::fromUtf8(
    "Attenzione: il numero iniziale della numerazione dei preventivi per pneumatici (\"%1\") non è un numero "
    "intero.\n\r\n\rImpostare un numero valido con il pulsante Numerazione prima di creare un nuovo preventivo.");
const QString TfrmRicevutePne::kImpostazioniNonSalvate = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare i dati della Ditta emittente nel file delle impostazioni "
    "Zizezevo_Vivirerizid.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

namespace {
using P = PreventivoPneFields;
using T = TfrmRicevutePne;

const char kTag[] = "ricevute_pneumatici";
const char kSerie[] = "preventivi_pneumatici";  // the numbering of the tyre quotes
const QString kSezioneDitta = QStringLiteral("Ditta Emittente");

// How a header field takes its keys.
enum class Regola {
  Libera,      // anything
  Cifre,       // digits only (VAT numbers)
  Maiuscola,   // trimmed and upper-cased after every typed change (tax codes, IBAN)
  Provincia,   // a province combo, upper-cased as Maiuscola
  Data,        // nothing typed: Backspace and Delete empty it, every other key opens the picker
  Aliquota,    // the VAT rate: typed as an amount, 4 decimals on leaving
};

// A header field: its record field, control, caption, panel (0 issuer, 1 customer, 2
// document, 3 below the lines), place, the next field of the Enter chain and its rule.
struct CampoTestata {
  int campo;
  Edit *T::*edit;
  ComboEdit *T::*combo;
  const char *nome, *etichetta;
  int pannello;
  QRect posto;
  const char *successivo;
  Regola regola = Regola::Libera;
};

// In tab order; the Enter chains run from the issuer name to the date, from the payment
// terms through the notes back to the issuer name, and from the rate to the notes.
const CampoTestata kTestata[] = {
    {P::Ditta, &T::txtDitta, nullptr, "txtDitta", "Ditta emittente:", 0, {10, 20, 230, 22}, "txtViaDitta"},
    {P::ViaDitta, &T::txtViaDitta, nullptr, "txtViaDitta", "Via e numero civico:", 0, {10, 62, 302, 22},
     "txtCapDitta"},
    {P::CapDitta, &T::txtCapDitta, nullptr, "txtCapDitta", "CAP:", 0, {10, 104, 70, 22}, "txtCittaDitta"},
    {P::CittaDitta, &T::txtCittaDitta, nullptr, "txtCittaDitta", "Città:", 0, {86, 104, 168, 22}, "txtProvDitta"},
    {P::ProvDitta, nullptr, &T::txtProvDitta, "txtProvDitta", "Prov.", 0, {260, 104, 52, 22}, "txtIvaDitta",
     Regola::Provincia},
    {P::IvaDitta, &T::txtIvaDitta, nullptr, "txtIvaDitta", "Partita IVA:", 0, {10, 146, 120, 22}, "txtCodFiscDitta",
     Regola::Cifre},
    {P::CodFiscDitta, &T::txtCodFiscDitta, nullptr, "txtCodFiscDitta", "Codice fiscale:", 0, {162, 146, 122, 22},
     "txtLibero01", Regola::Maiuscola},
    {P::Libero01, &T::txtLibero01, nullptr, "txtLibero01", "Campo libero 1:", 0, {10, 188, 146, 22}, "txtLibero02"},
    {P::Libero02, &T::txtLibero02, nullptr, "txtLibero02", "Campo libero 2:", 0, {162, 188, 150, 22}, "txtCliente"},
    {P::Cliente, &T::txtCliente, nullptr, "txtCliente", "Cognome e nome o ragione sociale Cliente:", 1,
     {10, 20, 282, 22}, "txtViaCliente"},
    {P::ViaCliente, &T::txtViaCliente, nullptr, "txtViaCliente", "Via e numero civico:", 1, {10, 62, 312, 22},
     "txtCapCliente"},
    {P::CapCliente, &T::txtCapCliente, nullptr, "txtCapCliente", "CAP:", 1, {10, 104, 70, 22}, "txtCittaCliente"},
    {P::CittaCliente, &T::txtCittaCliente, nullptr, "txtCittaCliente", "Città:", 1, {86, 104, 178, 22},
     "txtProvCliente"},
    {P::ProvCliente, nullptr, &T::txtProvCliente, "txtProvCliente", "Prov.", 1, {270, 104, 52, 22}, "txtIvaCliente",
     Regola::Provincia},
    {P::IvaCliente, &T::txtIvaCliente, nullptr, "txtIvaCliente", "Partita IVA:", 1, {10, 146, 120, 22},
     "txtCodFiscCliente", Regola::Cifre},
    {P::CodFiscCliente, &T::txtCodFiscCliente, nullptr, "txtCodFiscCliente", "Codice fiscale:", 1,
     {162, 146, 132, 22}, "txtRiferimenti", Regola::Maiuscola},
    {P::Riferimenti, &T::txtRiferimenti, nullptr, "txtRiferimenti", "Riferimenti:", 1, {10, 188, 192, 22},
     "txtNumFatt"},
    {P::NumFatt, &T::txtNumFatt, nullptr, "txtNumFatt", "Preventivo n.", 2, {10, 20, 130, 22}, "txtData"},
    {P::Data, &T::txtData, nullptr, "txtData", "Data emissione:", 2, {150, 20, 118, 22}, nullptr, Regola::Data},
    {P::Pagamento, &T::txtPagamento, nullptr, "txtPagamento", "Pagamento:", 2, {10, 62, 290, 22}, "txtBanca"},
    {P::Banca, &T::txtBanca, nullptr, "txtBanca", "Banca d'appoggio:", 2, {10, 104, 290, 22}, "txtIban"},
    {P::Iban, &T::txtIban, nullptr, "txtIban", "IBAN:", 2, {10, 146, 290, 22}, "txtNote", Regola::Maiuscola},
    {P::PercIva, &T::txtPercIva, nullptr, "txtPercIva", "IVA:", 3, {58, 8, 64, 22}, "txtNote", Regola::Aliquota},
    {P::Note, &T::txtNote, nullptr, "txtNote", "NOTE:", 3, {70, 58, 620, 22}, "txtDitta"},
};

// The issuer data and the terms kept in the settings file, key by key.
struct ChiaveDitta {
  const char *chiave;
  const char *nome;  // the header field
};
const ChiaveDitta kChiaviDitta[] = {
    {"Nome", "txtDitta"},         {"Indirizzo", "txtViaDitta"},          {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},  {"Provincia", "txtProvDitta"},         {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"}, {"Banca Appoggio", "txtBanca"},        {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};

// The line columns as stored, each with the caption that names it in messages.
const char *const kNomiColonne[P::NumeroColonne] = {"Quantità",   "Codice art.", "Descrizione", "Consumo",
                                                    "Aderenza",   "Rumorosità",  "Onde nere",   "Prezzo",
                                                    "% Sc.",      "Importo tot.", "Es."};

// What New, the finder and browsing empty; the issuer data, the terms and the rate stay.
const char *const kDaSvuotare[] = {"txtNumFatt",      "txtData",         "txtCliente",       "txtViaCliente",
                                   "txtCapCliente",   "txtCittaCliente", "txtProvCliente",   "txtIvaCliente",
                                   "txtCodFiscCliente", "txtRiferimenti", "txtNote"};

const QString kHintAvanti = QStringLiteral("Visualizza i prossimi cinque articoli.");
const QString kHintIndietro = QStringLiteral("Visualizza i cinque articoli precedenti.");
const QString kHintEsente = QStringLiteral("Contrassegna come articolo esente da IVA.");

QString Obbligo(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

QByteArray Nome(const char *prefix, int n) { return (QString::fromLatin1(prefix) + DueCifre(n)).toLatin1(); }
QByteArray NomePagina(const char *prefix, int pagina) {
  return QByteArray(prefix) + char('A' + pagina - 1);
}

PictureButton *Pulsante(QWidget *parent, const char *name, const QString &symbol, const QRect &box,
                        const QString &hint) {
  auto *button = place(new PictureButton(parent, Pictures::emblem(symbol, Pictures::kBlue, box.size())), name, box);
  if (!hint.isEmpty()) setHint(button, hint);
  return button;
}
}  // namespace

TfrmRicevutePne::TfrmRicevutePne(QWidget *owner)
    : BrowseEditor(ArchiveType::Of<TPreventivoPne>(ArchivioPreventiviPne), owner) {
  setCaption(kCaption);
  setClientSize(1016, 713, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  panContainer_ = place(new QWidget(this), "panContainer", QRect(10, 10, 995, 692));
  lblInizio = stateLabel(panContainer_, "lblInizio");
  lblInizio->setText(QStringLiteral("1"));

  creaBarra(panContainer_);
  creaTestata(panContainer_);
  creaPagine(panContainer_);
  creaPiede(panContainer_);
  legaCampi();

  setErroriArchivio({MessageKind::Warning, MessageKind::Error, MessageKind::Warning});
  setObbligatori({
      {txtCliente, Obbligo("il nome o la ragione sociale del cliente.")},
      {txtNumFatt, Obbligo("il numero del preventivo.")},
      {txtData, Obbligo("la data del preventivo.")},
      {txtData,
       QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                         "indicare una data valida nel formato gg/mm/anno."),
       [](const QString &text) { return ParseDate(Trim(text)).has_value(); }},
  });
  setPrimoCampo(txtCliente);
  // Tab follows the screen: the header, the lines, then what stands below them.
  QWidget::setTabOrder(linea(P::Linee).chkEs, txtPercIva);
  QWidget::setTabOrder(txtPercIva, cmdCalcola);
  QWidget::setTabOrder(cmdCalcola, txtNote);
  QWidget::setTabOrder(txtNote, chkSaldata);
  mostraPagina(1);
}

void TfrmRicevutePne::creaBarra(QWidget *parent) {
  const QRect tasto(0, 8, 37, 39), largo(0, 11, 148, 32);
  const auto at = [](QRect box, int x) { return box.translated(x, 0); };
  cmdNuovo = Pulsante(parent, "cmdNuovo", "+", at(tasto, 14),
                      QStringLiteral("Prepara la schermata per l'emissione di un nuovo preventivo."));
  cmdSalva = Pulsante(parent, "cmdSalva", "S", at(tasto, 55), QStringLiteral("Salva o aggiorna il preventivo corrente."));
  cmdTrova = Pulsante(parent, "cmdTrova", QString::fromUtf8("⌕"), at(tasto, 96),
                      QStringLiteral("Trova un preventivo in archivio."));
  cmdSospese = Pulsante(parent, "cmdSospese", "?", at(tasto, 137),
                        QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso."));
  cmdAnteprima = Pulsante(parent, "cmdAnteprima", QString::fromUtf8("⚲"), at(tasto, 192),
                          QStringLiteral("Visualizza l'anteprima di stampa del preventivo corrente."));
  cmdStampa = Pulsante(parent, "cmdStampa", "Stampa", at(largo, 233), QStringLiteral("Stampa il preventivo corrente."));
  cmdPDF = Pulsante(parent, "cmdPDF", "PDF", at(tasto, 385),
                    QStringLiteral("Esporta il preventivo corrente in formato PDF."));
  addFrecce(parent, QPoint(440, 12),
            {QStringLiteral("Visualizza il primo preventivo in archivio."),
             QStringLiteral("Visualizza il preventivo precedente in archivio."),
             QStringLiteral("Visualizza il preventivo successivo in archivio."),
             QStringLiteral("Visualizza l'ultimo preventivo in archivio.")});
  cmdNumerazione = Pulsante(parent, "cmdNumerazione", "Numerazione", at(largo, 625),
                            QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi per pneumatici."));
  cmdEsporta = Pulsante(parent, "cmdEsporta", "XLS", at(tasto, 800),
                        QStringLiteral("Esporta i preventivi in archivio in un file di Microsoft Excel."));
  cmdGuida = Pulsante(parent, "cmdGuida", "?", at(tasto, 890),
                      QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  cmdEsci = Pulsante(parent, "cmdEsci", QString::fromUtf8("✕"), at(tasto, 935),
                     QStringLiteral("Esci da questa schermata di lavoro."));

  connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmRicevutePne::cmdNuovoClick);
  connect(cmdSalva, &QAbstractButton::clicked, this, &BrowseEditor::cmdSalvaClick);
  connect(cmdNumerazione, &QAbstractButton::clicked, this, &TfrmRicevutePne::cmdNumerazioneClick);
  connect(cmdGuida, &QAbstractButton::clicked, this, &TfrmRicevutePne::cmdGuidaClick);
  connect(cmdEsci, &QAbstractButton::clicked, this, &Form::close);
  const std::pair<PictureButton *, const char *> dialoghi[] = {
      {cmdTrova, "TfrmTrovaRicevutePne"}, {cmdSospese, "TfrmSospeseRicPne"}, {cmdAnteprima, "TfrmAnteprimaRicPne"},
      {cmdStampa, "TfrmStampaRicPne"},    {cmdPDF, "TfrmCrea_PDF_RicPne"},   {cmdEsporta, "TfrmExpRicevutePne"}};
  for (const auto &dialogo : dialoghi) {
    const QString dialog = QString::fromLatin1(dialogo.second);
    connect(dialogo.first, &QAbstractButton::clicked, this, [this, dialog] { apriDialogo(dialog); });
  }
}

void TfrmRicevutePne::creaTestata(QWidget *parent) {
  panDitta = place(new QWidget(parent), "panDitta", QRect(10, 54, 322, 218));
  panCliente = place(new QWidget(parent), "panCliente", QRect(338, 54, 332, 218));
  panNumFattura = place(new QWidget(parent), "panNumFattura", QRect(676, 54, 310, 218));
  QWidget *piede = place(new QWidget(parent), "panPiede", QRect(10, 520, 976, 90));
  QWidget *const pannelli[] = {panDitta, panCliente, panNumFattura, piede};
  for (QWidget *panel : {panDitta, panCliente, panNumFattura})
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; border: 1px solid #8CA8C8; }")
                             .arg(panel->objectName()));
  const QFont font = designFont("Verdana", 12, true), etichetta = designFont("Verdana", 10);

  for (const CampoTestata &riga : kTestata) {
    QWidget *panel = pannelli[riga.pannello];
    const bool sotto = riga.pannello < 3;  // captions above the header fields, beside the rate and notes
    const QRect titolo = sotto ? QRect(riga.posto.x(), riga.posto.y() - 17, riga.posto.width() + 40, 16)
                               : QRect(riga.posto.x() - 50, riga.posto.y() + 3, 48, 16);
    placeLabel(panel, ("tit" + QByteArray(riga.nome).mid(3)).constData(), QString::fromUtf8(riga.etichetta), titolo,
               etichetta, QColor(0xFF00008B));
    Edit *edit = nullptr;
    if (riga.combo) {
      auto *combo = place(new ComboEdit(panel), riga.nome, riga.posto);
      combo->setItems(SigleProvince());
      combo->setItemIndex(-1);
      this->*riga.combo = combo;
      edit = combo->edit();
    } else {
      edit = place(new Edit(panel), riga.nome, riga.posto);
      this->*riga.edit = edit;
    }
    edit->setFont(font);
  }
  placeLabel(piede, "lblPercIva", QStringLiteral("%"), QRect(126, 11, 20, 16), etichetta);

  // Rules, once every field exists to be named as a successor.
  for (const CampoTestata &riga : kTestata) {
    Edit *edit = riga.combo ? (this->*riga.combo)->edit() : this->*riga.edit;
    QWidget *successivo = riga.successivo ? findChild<QWidget *>(QString::fromLatin1(riga.successivo)) : nullptr;
    FieldRow row{edit, P::Capacita(riga.campo)};
    row.successor = successivo;
    switch (riga.regola) {
      case Regola::Libera: break;
      case Regola::Cifre: row.filter = KeyFilter::Cifre; break;
      case Regola::Maiuscola: row.caseRule = CaseRule::MaiuscoloCodice; break;
      case Regola::Provincia:
        row.caseRule = CaseRule::MaiuscoloCodice;
        row.caseAlsoOnExit = riga.campo == P::ProvCliente;  // the issuer's is not upper-cased on leaving
        break;
      case Regola::Data: row.filter = KeyFilter::SelezionePicker; break;
      case Regola::Aliquota:
        row.successor = nullptr;  // the typed-amount rule moves on Enter after emptying the totals
        row.fixUp = FixUpNumero(QString());
        break;
    }
    configureFields({row});
    if (riga.regola == Regola::Data) {
      edit->setReadOnly(true);
      edit->setPicker([this] { ScegliData(this, QStringLiteral("ricevutepne_data")); }, true);
    }
    if (riga.regola == Regola::Aliquota) ImpostaImportoDigitato(edit, [this] { svuotaTotali(); }, successivo);
  }
  for (Edit *centrato : {txtNumFatt, txtData, txtPercIva}) centrato->setAlignment(Qt::AlignCenter);

  const auto piccolo = [this](QWidget *panel, const char *name, const char *symbol, QPoint at, const char *hint) {
    return Pulsante(panel, name, QString::fromUtf8(symbol), QRect(at, QSize(22, 22)), QString::fromUtf8(hint));
  };
  btnCancDitta = piccolo(panDitta, "btnCancDitta", "✕", {244, 20}, "Cancella i dati della Ditta emittente.");
  btnLogo = Pulsante(panDitta, "btnLogo", "Logo", QRect(268, 20, 46, 22),
                     QStringLiteral("Carica il logo della Ditta emittente."));
  btnIvaDitta = piccolo(panDitta, "btnIvaDitta", "✓", {134, 146}, "Controlla il numero di partita IVA.");
  btnCodFiscDitta = piccolo(panDitta, "btnCodFiscDitta", "✓", {288, 146}, "Controlla il codice fiscale.");
  impCliente = piccolo(panCliente, "impCliente", "↓", {298, 20},
                       "Importa i dati del cliente e del veicolo dall'archivio anagrafico.");
  btnIvaCliente = piccolo(panCliente, "btnIvaCliente", "✓", {134, 146}, "Controlla il numero di partita IVA.");
  btnCodFiscCliente = piccolo(panCliente, "btnCodFiscCliente", "✓", {298, 146}, "Controlla il codice fiscale.");
  impOggi = piccolo(panNumFattura, "impOggi", "▣", {274, 20}, "Inserisci la data corrente.");
  cmdDatiComputer = place(new Button(QStringLiteral("Dati veicolo"), panCliente), "cmdDatiComputer",
                          QRect(210, 186, 112, 26));
  setHint(cmdDatiComputer, QStringLiteral("Apri la finestra per l'inserimento dei dati del veicolo."));

  memVeicolo = stateLabel(panCliente, "memVeicolo");
  memMarca = stateLabel(panCliente, "memMarca");
  memColore = stateLabel(panCliente, "memColore");
  memImmatricolazione = stateLabel(panCliente, "memImmatricolazione");
  memAlimentazione = stateLabel(panCliente, "memAlimentazione");
  memTarga = stateLabel(panCliente, "memTarga");

  connect(btnCancDitta, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnCancDittaClick);
  connect(btnLogo, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnLogoClick);
  connect(btnIvaDitta, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnIvaDittaClick);
  connect(btnCodFiscDitta, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnCodFiscDittaClick);
  connect(btnIvaCliente, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnIvaClienteClick);
  connect(btnCodFiscCliente, &QAbstractButton::clicked, this, &TfrmRicevutePne::btnCodFiscClienteClick);
  connect(impCliente, &QAbstractButton::clicked, this, &TfrmRicevutePne::impClienteClick);
  connect(impOggi, &QAbstractButton::clicked, this, &TfrmRicevutePne::impOggiClick);
  connect(cmdDatiComputer, &QAbstractButton::clicked, this, [this] { apriDialogo(QStringLiteral("TfrmDatiVeicolo")); });
}

void TfrmRicevutePne::creaPagine(QWidget *parent) {
  for (int p = 1; p <= kPagine; ++p) {
    QWidget *page = place(new QWidget(parent), Nome("grpPage", p).constData(), QRect(25, 282, 945, 230));
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; }").arg(page->objectName()));
    grpPage[std::size_t(p - 1)] = page;
    placePicture(page, NomePagina("titProdotti_", p).constData(),
                 Pictures::words(QStringLiteral("PRODOTTI E SERVIZI FORNITI"), Qt::white, {817, 30}, 14, true,
                                 QColor(0xFF2F6DB5)),
                 {64, 8});
    // The back arrow of page 1 and the forward arrow of page 6 are grey and do nothing.
    const auto freccia = [page](const QByteArray &name, const char *symbol, int x, bool attiva) {
      const QColor colour = attiva ? QColor(0xFF2E8B57) : Qt::gray;
      auto *arrow = place(new PictureButton(page, Pictures::words(QString::fromUtf8(symbol), colour, {22, 15}, 10)),
                          name.constData(), QRect(x, 16, 22, 15));
      if (!attiva) arrow->setCursor(Qt::ArrowCursor);
      return arrow;
    };
    imgIndietro[std::size_t(p - 1)] = freccia(NomePagina("imgIndietro_", p), "◀◀", 20, p > 1);
    imgAvanti[std::size_t(p - 1)] = freccia(NomePagina("imgAvanti_", p), "▶▶", 902, p < kPagine);
    if (p > 1) {
      setHint(imgIndietro[std::size_t(p - 1)], kHintIndietro);
      connect(imgIndietro[std::size_t(p - 1)], &QAbstractButton::clicked, this, [this, p] {
        mostraPagina(p - 1);
        linea(5 * (p - 2) + 1).txtQuant->setFocus();
      });
    }
    if (p < kPagine) {
      setHint(imgAvanti[std::size_t(p - 1)], kHintAvanti);
      connect(imgAvanti[std::size_t(p - 1)], &QAbstractButton::clicked, this, [this, p] {
        mostraPagina(p + 1);
        linea(5 * p + 1).txtQuant->setFocus();
      });
    }
    CreaPaginaTrenta(page, 5 * (p - 1) + 1, linee_);
  }
  for (const LineaTrenta &l : linee_) {
    ImpostaRegoleLineaTrenta(l.controlli(), [this] { svuotaTotali(); });
    setHint(l.chkEs, kHintEsente);
    setHint(l.impMag, QStringLiteral("Importa i dati dell'articolo dal magazzino."));
  }
  for (int n = 1; n <= int(linee_.size()); ++n)
    connect(linea(n).impMag, &QAbstractButton::clicked, this, [this, n] { impMagClick(n); });
}

void TfrmRicevutePne::creaPiede(QWidget *parent) {
  QWidget *piede = parent->findChild<QWidget *>(QStringLiteral("panPiede"));
  cmdCalcola = place(new Button(QStringLiteral("Calcola"), piede), "cmdCalcola", QRect(150, 5, 90, 28));
  setHint(cmdCalcola, QStringLiteral("Effettua il calcolo dei totali."));
  connect(cmdCalcola, &QAbstractButton::clicked, this, [this] { cmdCalcolaClick(); });
  struct Totale {
    QLabel *T::*label;
    const char *nome, *etichetta;
  };
  const Totale totali[] = {{&T::txtTotImponibile, "txtTotImponibile", "Tot. imponibile:"},
                           {&T::txtTotImposta, "txtTotImposta", "Tot. imposta:"},
                           {&T::txtTotIva, "txtTotIva", "Tot. IVA inclusa:"},
                           {&T::txtTotEsente, "txtTotEsente", "Tot. esente:"},
                           {&T::txtTotFattura, "txtTotFattura", "TOT. PREVENTIVO:"}};
  int x = 256;
  for (const Totale &t : totali) {
    placeLabel(piede, ("tit" + QByteArray(t.nome).mid(3)).constData(), QString::fromUtf8(t.etichetta),
               QRect(x, 0, 140, 16), designFont("Verdana", 10), QColor(0xFF00008B));
    const bool documento = t.label == &T::txtTotFattura;
    QLabel *label = placeLabel(piede, t.nome, QString(), QRect(x, 18, 136, 24), designFont("Verdana", 12, true),
                               documento ? QColor(0xFF800000) : Qt::black);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("background: #FDF1DA;"));
    this->*t.label = label;
    x += 144;
  }
  chkSaldata = place(new QCheckBox(QStringLiteral("In sospeso"), piede), "chkSaldata", QRect(710, 58, 150, 22));
  setHint(chkSaldata, QStringLiteral("Contrassegna come preventivo in sospeso."));
  panInfo = placeLabel(parent, "panInfo", kPronto, QRect(25, 648, 465, 32), designFont("Tahoma", 12), Qt::white);
  panInfo->setStyleSheet(QStringLiteral("background: #5770DA; padding-left: 6px;"));
  setHintLine(panInfo);
}

// Bound in record order, so a stored quote is loaded field by field as it is stored.
void TfrmRicevutePne::legaCampi() {
  const auto controllo = [this](const char *name) { return findChild<QWidget *>(QString::fromLatin1(name)); };
  const auto didascalia = [](const char *etichetta) { return QString::fromUtf8(etichetta).remove(u':').trimmed(); };
  for (int campo = 0; campo < P::PrimaLinea; ++campo) {
    for (const CampoTestata &riga : kTestata)
      if (riga.campo == campo) lega(campo, controllo(riga.nome), didascalia(riga.etichetta));
  }
  QLabel *const veicolo[] = {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga};
  for (int i = 0; i < 6; ++i) lega(P::Veicolo + i, veicolo[i]);
  for (int colonna = 0; colonna < P::NumeroColonne; ++colonna)
    for (int n = 1; n <= P::Linee; ++n) {
      const LineaTrenta &l = linea(n);
      QWidget *const controlli[P::NumeroColonne] = {l.txtQuant,   l.txtCodice,  l.txtDesc,       l.txtConsumo,
                                                    l.txtAderenza, l.txtRumore, l.txtOnde,       l.txtPrezzo,
                                                    l.txtPercSconto, l.txtImporto, l.chkEs};
      lega(P::CampoLinea(P::Colonna(colonna), n), controlli[colonna],
           QStringLiteral("%1 della linea %2").arg(QString::fromUtf8(kNomiColonne[colonna])).arg(n));
    }
  lega(P::TotImponibile, txtTotImponibile, QStringLiteral("Tot. imponibile"));
  lega(P::PercIva, txtPercIva, QStringLiteral("IVA"));
  lega(P::TotImposta, txtTotImposta, QStringLiteral("Tot. imposta"));
  lega(P::TotIva, txtTotIva, QStringLiteral("Tot. IVA inclusa"));
  lega(P::TotEsente, txtTotEsente, QStringLiteral("Tot. esente"));
  lega(P::TotFattura, txtTotFattura, QStringLiteral("TOT. PREVENTIVO"));
  lega(P::Note, txtNote, QStringLiteral("NOTE"));
  lega(P::Saldata, chkSaldata, QStringLiteral("In sospeso"));
}

void TfrmRicevutePne::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  // Everything stays centred in the maximised window.
  panContainer_->move(qMax(0, (width() - panContainer_->width()) / 2), qMax(0, (height() - panContainer_->height()) / 2));
}

// --- pages ---------------------------------------------------------------------------------

int TfrmRicevutePne::paginaVisibile() const {
  for (int p = 1; p <= kPagine; ++p)
    if (!grpPage[std::size_t(p - 1)]->isHidden()) return p;
  return 0;
}

void TfrmRicevutePne::mostraPagina(int pagina) {
  // The field being edited on a page that goes away completes first.
  const QWidget *focused = QApplication::focusWidget();
  for (int p = 1; p <= kPagine; ++p)
    if (p != pagina && focused && grpPage[std::size_t(p - 1)]->isAncestorOf(focused)) commitFocusedField();
  for (int p = 1; p <= kPagine; ++p) grpPage[std::size_t(p - 1)]->setVisible(p == pagina);
}

// A field that stops the save or the computation: a line field at its page.
void TfrmRicevutePne::vaiAlCampo(QWidget *control) {
  for (int p = 1; p <= kPagine; ++p)
    if (grpPage[std::size_t(p - 1)]->isAncestorOf(control)) mostraPagina(p);
  control->setFocus();
}

// --- blank quote, numbering, settings --------------------------------------------------------

void TfrmRicevutePne::AzzeraScheda() {
  for (const char *name : kDaSvuotare) {
    QWidget *control = findChild<QWidget *>(QString::fromLatin1(name));
    scriviIn(control, QString());
  }
  for (QLabel *mem : {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga})
    mem->setText(QString());
  for (const LineaTrenta &l : linee_) {
    for (Edit *edit : {l.txtQuant, l.txtCodice, l.txtDesc, l.txtConsumo, l.txtAderenza, l.txtRumore, l.txtOnde,
                       l.txtPrezzo, l.txtPercSconto})
      edit->setText(QString());
    l.txtImporto->setText(QString());
    l.chkEs->setChecked(false);
  }
  svuotaTotali();
  mostraPagina(1);
  chkSaldata->setChecked(false);
  txtProvDitta->setItemIndex(-1);
  txtProvCliente->setItemIndex(-1);
  lblPosizione->setText(QString());
  txtCliente->setFocus();
}

void TfrmRicevutePne::svuotaTotali() {
  TotaliTrentaLabel{txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}.svuota();
}

void TfrmRicevutePne::FormShow() {
  const IniFile ini(ProgramFolder::file(Numerazione::kFile));
  for (const ChiaveDitta &chiave : kChiaviDitta)
    scriviIn(findChild<QWidget *>(QString::fromLatin1(chiave.nome)),
             ini.ReadString(kSezioneDitta, QString::fromUtf8(chiave.chiave), QString()));
  AzzeraScheda();
}

// Whatever the controls hold is written, the issuer data of a quote browsed to as well.
void TfrmRicevutePne::FormClose() {
  IniFile ini(ProgramFolder::file(Numerazione::kFile));
  bool scritto = true;
  for (const ChiaveDitta &chiave : kChiaviDitta)
    scritto = ini.WriteString(kSezioneDitta, QString::fromUtf8(chiave.chiave),
                              Trim(testoDi(findChild<QWidget *>(QString::fromLatin1(chiave.nome))))) &&
              scritto;
  if (!scritto) msg::warning(kImpostazioniNonSalvate);
  forms().frmAvvio->show();
}

void TfrmRicevutePne::cmdNumerazioneClick() { TfrmNumerazioneDoc::Apri(this, kSerie); }

// Nothing is cleared before the start and the archive have been read.
void TfrmRicevutePne::cmdNuovoClick() {
  TArchivio file = archivio();
  const Numerazione::Proposta proposta = Numerazione::ProssimoNumero(kSerie, file);
  if (!proposta.inizio.isEmpty()) lblInizio->setText(proposta.inizio);
  if (proposta.esito == Numerazione::Proposta::InizioNonValido)
    return msg::warning(kInizioNonValido.arg(Trim(proposta.inizio)));
  if (proposta.esito == Numerazione::Proposta::ErroreArchivio) return msg::error(ArchiveFailureMessage);

  AzzeraScheda();
  txtNumFatt->setText(QString::number(proposta.numero));
  txtData->setText(FormatDate(Clock::today()));
  txtCliente->setFocus();
}

bool TfrmRicevutePne::cmdCalcolaClick() {
  commitFocusedField();
  std::vector<ControlliLineaTrenta> linee;
  for (const LineaTrenta &l : linee_) linee.push_back(l.controlli());
  const std::optional<ValoreIllegibile> errore =
      CalcolaLineeTrenta(linee, txtPercIva, {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura});
  if (!errore) return true;
  msg::warning(MessaggioValoreIllegibile(*errore));
  vaiAlCampo(errore->linea == 0 ? static_cast<QWidget *>(txtPercIva)
                                : CampoIllegibile(linee[std::size_t(errore->linea - 1)], errore->campo));
  return false;
}

// --- header buttons and dialogs -------------------------------------------------------------

void TfrmRicevutePne::btnCancDittaClick() {
  for (Edit *edit : {txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta->edit(), txtIvaDitta,
                     txtCodFiscDitta, txtLibero01, txtLibero02})
    edit->setText(QString());
  txtDitta->setFocus();
}

void TfrmRicevutePne::impOggiClick() { txtData->setText(FormatDate(Clock::today())); }

void TfrmRicevutePne::btnIvaDittaClick() { ControllaPartitaIva(this, Trim(txtIvaDitta->text())); }
void TfrmRicevutePne::btnIvaClienteClick() { ControllaPartitaIva(this, Trim(txtIvaCliente->text())); }

void TfrmRicevutePne::btnCodFiscDittaClick() { ControllaCodiceFiscale(this, Trim(txtCodFiscDitta->text())); }
void TfrmRicevutePne::btnCodFiscClienteClick() { ControllaCodiceFiscale(this, Trim(txtCodFiscCliente->text())); }
void TfrmRicevutePne::impClienteClick() { OpenWithTag<TfrmTrovaClienti>(this, kTag); }

void TfrmRicevutePne::btnLogoClick() {
  TfrmLogo dialog(this);
  showModal(dialog);
}

void TfrmRicevutePne::cmdGuidaClick() {
  TfrmGuida guida(this);
  guida.lblTitolo->setText(GuidaPneumatici::kTitoloPreventivi);
  guida.txtGuida->setPlainText(GuidaPneumatici::Preventivi());
  showModal(guida);
}

namespace {
// A dialog opened with no caller tag, shown modally and freed when it closes.
template <class Dialog>
void ApriSenzaTag(QWidget *owner, const QString &) {
  Dialog dialog(owner);
  showModal(dialog);
}
}  // namespace

// The dialogs of the tool bar and of the vehicle data: class, caller tag, the function that
// opens it. Every opening is announced first (aperturaDialogo).
void TfrmRicevutePne::apriDialogo(const QString &dialogClass) {
  struct Apertura {
    const char *dialog, *tag;
    void (*apri)(QWidget *owner, const QString &tag);
  };
  static const Apertura aperture[] = {
      {"TfrmTrovaRicevutePne", "ricevute_pneumatici", OpenWithTag<TfrmTrovaRicevutePne>},
      {"TfrmSospeseRicPne", "", ApriSenzaTag<TfrmSospeseRicPne>},
      {"TfrmExpRicevutePne", "", ApriSenzaTag<TfrmExpRicevutePne>},
      {"TfrmDatiVeicolo", "ricevute_pneumatici", TfrmDatiVeicolo::Apri},
      {"TfrmAnteprimaRicPne", "", ApriSenzaTag<TfrmAnteprimaRicPne>},
      {"TfrmStampaRicPne", "", ApriSenzaTag<TfrmStampaRicPne>},
      {"TfrmCrea_PDF_RicPne", "", ApriSenzaTag<TfrmCrea_PDF_RicPne>},
  };
  emit aperturaDialogo(dialogClass);
  for (const Apertura &apertura : aperture)
    if (dialogClass == QLatin1String(apertura.dialog))
      return apertura.apri(this, QString::fromLatin1(apertura.tag));
}

// The picker fills line n of this editor; the line's quantity, trimmed, is the one offered.
void TfrmRicevutePne::impMagClick(int n) {
  emit aperturaDialogo(QStringLiteral("TfrmImportaMagazzinoPne"));
  TfrmImportaMagazzinoPne picker(this);
  picker.lblMemory->setText(QStringLiteral("ric_pne_art_") + DueCifre(n));
  const QString quantita = Trim(linea(n).txtQuant->text());
  if (!quantita.isEmpty()) picker.txtQuant->setText(quantita);
  showModal(picker);
}
