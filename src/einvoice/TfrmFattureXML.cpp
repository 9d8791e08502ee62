/*
 * Builds and runs the electronic-invoice editor, a browse editor over the invoice archive whose
 * fields sit in six tabbed sections, pages of lines and a VAT summary. The constructor places
 * every control and then binds each stored field to its control (legaCampi). It also sets keys,
 * required fields and exit rules, and wires each button either to its own handler or, through the
 * single table in apriDialogo, to a picker or import dialog. The issuer's data and the three VAT
 * rates come from a settings file when the form is shown and are written back when it closes; the
 * rest of the invoice travels through the archive record. Any edit to a bound field or flag
 * disables "Crea file XML" until the data are checked again.
 */
#include "einvoice/TfrmFattureXML.h"

#include <QApplication>
#include <map>
#include <tuple>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/IniFile.h"
#include "common/Prezzi.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "common/TotaliDocumento.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/ListeFatture.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmImpCodici.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "einvoice/TfrmImportaLav.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "einvoice/TfrmNumerazioneXML.h"
#include "einvoice/TfrmStampaFat.h"
#include "engines/BrowseEditor.h"
#include "engines/CallerTags.h"
#include "engines/TabelleEditor.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/PaginaLinee.h"
#include "ui/Pictures.h"
#include "ui/RegoleLinea.h"
#include "ui/Services.h"
#include "ui/SfondoCampo.h"

namespace {
// An opener row that creates its dialog with the editor as owner and the row's tag.
template <class Dialog>
void ApriConTag(TfrmFattureXML &owner, const QString &tag) {
  OpenWithTag<Dialog>(&owner, tag);
}

// An opener row for a dialog that takes no tag.
template <class Dialog>
void ApriSenzaTag(TfrmFattureXML &owner, const QString &) {
  // The dialog lives on this stack frame, so it must have finished its modal run before the
  // function returns; the tag argument is ignored.
  Dialog dialog(&owner);
  showModal(dialog);
}

using F = FatturaCampi;

// The settings file in the program folder that FormShow reads and FormClose writes. All the issuer
// keys sit in the kSezioneDitta section.
const QString kFileImpostazioni = QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini");
const QString kSezioneDitta = QStringLiteral("Ditta Emittente");
// Placeholder that creaLinee and creaRiepilogo put in the total labels, shown until a calculation
// writes real values.
const QString kNonCalcolato = QStringLiteral("---");
// Colour of the tab images that mark the section on screen; every other section shows its blue
// image in the same place.
const QColor kRosso(0xFFC62828);
// The tax authority's portal where the invoice file is transmitted.
const QString kPortaleFatture = QStringLiteral("https://ivaservizi.agenziaentrate.gov.it/portale/");


// Handed by cmdNuovoClick to Numerazione::Pronta, whose result decides whether a new invoice may
// start; the form is not blanked when it fails.
const QString kInizioNonValido = QString::fromUtf8(
    "Attenzione: l'inizio della numerazione delle fatture indicato nelle impostazioni (\"%1\") non è un numero "
    "intero.\n\r\n\rCorreggerlo con il pulsante della numerazione prima di creare una nuova fattura.");
// FormClose fills %1 with kFileImpostazioni and passes the text to ChiudiSalvandoImpostazioni, for
// the case where the issuer's values cannot be written.
const QString kImpostazioniNonSalvate = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare i dati della Ditta emittente nel file delle impostazioni "
    "\"%1\".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");


// A caption above its field, shown whole.
Edit *CampoConEtichetta(QWidget *parent, const char *name, const QString &label, QRect box, bool readOnly = false,
                        Qt::Alignment align = Qt::AlignLeft) {
  const QFont font = designFont("Tahoma", 11);
  // The caption's width is the largest of the field's width, 200 and the caption's measured text.
  // For the CAP field, 70 wide with "CAP:", the caption gets 200; a longer caption gets its own
  // measured width, so it is never cut. It sits 18 pixels above the field and is 16 high.
  const int width = std::max({box.width(), 200, QFontMetrics(font).horizontalAdvance(label)});
  placeLabel(parent, "", label, QRect(box.x(), box.y() - 18, width, 16), font);
  return placeEdit(parent, name, box, readOnly, align);
}

// Two option buttons that make one choice, each a Tab stop of its own (Qt gives the Tab
// of an exclusive group to one button only). A click never clears the clicked one.
void UnaScelta(QRadioButton *first, QRadioButton *second) {
  for (auto [self, other] : {std::pair{first, second}, std::pair{second, first}}) {
    // With auto-exclusion off, each button keeps its own Tab stop. The two connections below then
    // rebuild the single choice: checking one clears the other, and a click on the already checked
    // button, which would otherwise clear it, checks it again.
    self->setAutoExclusive(false);
    QObject::connect(self, &QAbstractButton::toggled, other, [other = other](bool on) {
      if (on) other->setChecked(false);
    });
    QObject::connect(self, &QAbstractButton::clicked, self, [self = self] { self->setChecked(true); });
  }
}

// Radio buttons of a pair are set from code, both clear included.
void Imposta(QAbstractButton *button, bool checked) {
  // Qt does not let code clear the checked button of an auto-exclusive set, so exclusion is
  // switched off for this one setChecked and then restored as it was. For the pairs made by
  // UnaScelta it was already off.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

// The field that has the focus inside a panel about to be hidden completes first, its
// exit rules included, as when the person leaves it.
template <std::size_t N>
void LasciaCampoNascosto(Form &form, const std::array<QWidget *, N> &panels, const QWidget *shown) {
  // Commits only when the focus sits inside one of the panels being hidden. A focus outside all
  // panels, or inside the panel about to be shown, is left alone. Callers run this before changing
  // visibility, so the field's exit rules run while it is still on screen.
  const QWidget *focused = QApplication::focusWidget();
  for (const QWidget *panel : panels)
    if (panel != shown && focused && panel->isAncestorOf(focused)) return form.commitFocusedField();
}
}  // namespace

// Four-character suffixes used to name the 21 nature widgets. Index k must match the k-th code of
// RiepilogoIva::CodiciNatura, the k-th nature cells and the stored field F::RepRife00N1 + k, so
// the order has to stay aligned with all three.
const QStringList TfrmFattureXML::kSuffissiNature = {
    "00N1", "0N21", "0N22", "0N31", "0N32", "0N33", "0N34", "0N35", "0N36", "00N4", "00N5",
    "0N61", "0N62", "0N63", "0N64", "0N65", "0N66", "0N67", "0N68", "0N69", "00N7"};

TfrmFattureXML::TfrmFattureXML(QWidget *owner)
    : BrowseEditor(ArchiveType::Of<TFattura>(QString::fromLatin1(ArchivioFatture)), owner) {
  setCaption(QStringLiteral(" Velmora - Gestione Fatture XML"));
  setClientSize(1016, 713, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  // Every control lives in this fixed 995 by 692 container, which resizeEvent keeps centred in the
  // maximised window.
  auto *panContainer = panContainer_ = place(new QWidget(this), "panContainer", QRect(10, 10, 995, 692));

  // Strip, header and sections come first, because creaPulsanti places its buttons relative to the
  // fields these calls create.
  creaBarra(panContainer);
  creaTestata(panContainer);
  creaSezioni(panContainer);

  // The blue bar runs from x 16 to 889 and carries both the hint line and the Saldata box.
  placeShape(panContainer, "shpInfo", QRect(16, 642, 873, 32), QColor(0xFF3030DD));
  panInfo = placeLabel(panContainer, "panInfo", QStringLiteral("Pronto per archiviare una nuova fattura..."),
                       QRect(22, 650, 760, 20), designFont("Tahoma", 12), Qt::white);
  setHintLine(panInfo);
  chkSaldata = place(new QCheckBox(QStringLiteral("Saldata"), panContainer), "chkSaldata", QRect(800, 648, 84, 20));
  QPalette bianco = chkSaldata->palette();  // it stands on the blue bar: white, as the hint
  bianco.setColor(QPalette::WindowText, Qt::white);
  chkSaldata->setPalette(bianco);

  // lblInizio starts at "1" and is handed to Numerazione::Pronta by cmdNuovoClick. The six labels
  // below hold attachment files and descriptions, and legaCampi binds them to F::File01 onward.
  lblInizio = stateLabel(panContainer, "lblInizio");
  lblInizio->setText(QStringLiteral("1"));
  const std::pair<QLabel **, const char *> allegati[] = {{&lblFile01, "lblFile01"}, {&lblFile02, "lblFile02"},
                                                         {&lblFile03, "lblFile03"}, {&lblDesc01, "lblDesc01"},
                                                         {&lblDesc02, "lblDesc02"}, {&lblDesc03, "lblDesc03"}};
  for (const auto &[label, name] : allegati) *label = stateLabel(panContainer, name);

  // Order matters here. creaPulsanti needs the fields. legaCampi fills the binding table and
  // bandiere_, which impostaRegole and disabilitaCreaXmlAlleModifiche walk. ordinaTabulazione
  // needs every control it lists to exist.
  creaPulsanti();
  legaCampi();
  impostaObbligatori();
  impostaRegole();
  legaCoppie();
  ordinaTabulazione();
  disabilitaCreaXmlAlleModifiche();

  connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmFattureXML::cmdNuovoClick);
  connect(cmdSalva, &QAbstractButton::clicked, this, &BrowseEditor::cmdSalvaClick);
  connect(cmdNumerazione, &QAbstractButton::clicked, this, &TfrmFattureXML::cmdNumerazioneClick);
  connect(cmdEsci, &QAbstractButton::clicked, this, &QWidget::close);
  // The commands whose handler is a member taking no arguments share one connect loop.
  const std::pair<PictureButton *, void (TfrmFattureXML::*)()> comandi[] = {
      {cmdStampa, &TfrmFattureXML::cmdStampaClick},       {cmdTrova, &TfrmFattureXML::cmdTrovaClick},
      {cmdDaSaldare, &TfrmFattureXML::cmdDaSaldareClick}, {cmdEsporta, &TfrmFattureXML::cmdEsportaClick},
      {cmdImportaPrev, &TfrmFattureXML::cmdImportaPrevClick}, {cmdImportaLav, &TfrmFattureXML::cmdImportaLavClick},
      {cmdFile, &TfrmFattureXML::cmdFileClick},           {cmdGuida, &TfrmFattureXML::cmdGuidaClick}};
  for (const auto &[button, click] : comandi) connect(button, &QAbstractButton::clicked, this, click);
  // btnCalcolaTotFatturaClick returns a bool that other methods use, so the button reaches it
  // through a lambda that discards the result.
  connect(btnCalcolaTotFattura, &QAbstractButton::clicked, this, [this] { btnCalcolaTotFatturaClick(); });
  connect(btnRiepilogo, &QAbstractButton::clicked, this, &TfrmFattureXML::btnRiepilogoClick);
  connect(btnControlloDati, &QAbstractButton::clicked, this, &TfrmFattureXML::btnControlloDatiClick);
  connect(btnAvanti, &QAbstractButton::clicked, this, &TfrmFattureXML::btnAvantiClick);
  connect(btnIndietro, &QAbstractButton::clicked, this, &TfrmFattureXML::btnIndietroClick);
  connect(btnVisualizzaXML, &QAbstractButton::clicked, this, &TfrmFattureXML::btnVisualizzaXMLClick);
  connect(btnCreaXML, &QAbstractButton::clicked, this, &TfrmFattureXML::btnCreaXMLClick);
  // Tab i (0-based) runs btnSezioneBlu_0(i+1)Click. The red images get no connection, because they
  // only mark the section already on screen.
  void (TfrmFattureXML::*const schede[Sezioni])() = {
      &TfrmFattureXML::btnSezioneBlu_01Click, &TfrmFattureXML::btnSezioneBlu_02Click,
      &TfrmFattureXML::btnSezioneBlu_03Click, &TfrmFattureXML::btnSezioneBlu_04Click,
      &TfrmFattureXML::btnSezioneBlu_05Click, &TfrmFattureXML::btnSezioneBlu_06Click};
  for (std::size_t i = 0; i < Sezioni; ++i) connect(btnSezioneBlu[i], &QAbstractButton::clicked, this, schede[i]);
  connect(Timer1, &QTimer::timeout, this, &TfrmFattureXML::Timer1Timer);
}

// --- layout ----------------------------------------------------------------------------

void TfrmFattureXML::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  // Everything stays centred in the maximised window.
  panContainer_->move(qMax(0, (width() - panContainer_->width()) / 2), qMax(0, (height() - panContainer_->height()) / 2));
}

// The order Tab follows: the document strip, then each section in its own order (hidden
// sections are skipped). Read-only fields, check boxes and option buttons are stops too.
void TfrmFattureXML::ordinaTabulazione() {
  // The chain is collected in one vector and linked pairwise at the end. Line fields follow linee_
  // order, eight per line, followed by the three rate rows and the 21 nature rows of the summary.
  std::vector<QWidget *> ordine = {
      txtTipoDocumento, txtNumero, txtData, txtDivisa, chkSaldata,
      txtDenominazioneDitta, optDenominazioneDitta, txtCognomeDitta, txtNomeDitta, optCognomeDitta,
      txtIdCodiceDitta, txtCodFiscDitta, txtRegimeFiscaleDitta, txtIndirizzoDitta, txtComuneDitta, txtCapDitta,
      txtProvDitta, txtTelefonoDitta, txtEmailDitta, txtUfficioDitta, txtNumeroREADitta, txtCapitaleSociale,
      txtSocioUnico, txtStatoLiquidazioneDitta,
      txtDenominazioneCliente, chkDenominazioneCliente, txtCognomeCliente, txtNomeCliente, chkCognomeCliente,
      txtIdCodiceCliente, txtCodFiscCliente, txtPaeseCliente, txtCodiceDest, chkCodiceDest, txtPecDest, chkPecDest,
      txtIndirizzoCliente, txtComuneCliente, txtCapCliente, txtProvCliente, txtNazioneCliente};
  for (const Linea &l : linee_)
    ordine.insert(ordine.end(), {l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile,
                                 l.txtPercIva, l.txtEsenz, l.txtPrezzoTot});
  ordine.insert(ordine.end(), {btnIndietro, btnAvanti, btnCalcolaTotFattura});
  for (std::size_t r = 0; r < 3; ++r)
    ordine.insert(ordine.end(), {repIva[r], repImponibileAliquota[r], repImpostaAliquota[r], RepEsigibilita[r],
                                 RepRifeAliquota[r]});
  for (std::size_t k = 0; k < 21; ++k) ordine.insert(ordine.end(), {repImponibileNatura[k], RepRifeNatura[k]});
  ordine.insert(ordine.end(), {btnRiepilogo, txtCodFiscTra, txtProgressivo, btnControlloDati, btnCreaXML,
                               btnVisualizzaXML, txtCausale, txtImportoBollo, txtBeneficiario, txtCondizioniPagamento,
                               txtModalitaPagamento, txtImportoPagamento, txtIBAN, txtNumeroDDT, txtDataDDT,
                               txtAnnotazioni});
  // setTabOrder(a, b) makes b follow a, so linking each entry to the one before it builds a single
  // chain from the document type to the notes.
  for (std::size_t i = 1; i < ordine.size(); ++i) setTabOrder(ordine[i - 1], ordine[i]);
}

void TfrmFattureXML::creaBarra(QWidget *parent) {
  // White group rectangles along the top edge, the buttons inside them at fixed slots
  // 41 units apart.
  struct Gruppo {
    const char *name;
    int left, width;
  };
  // Each group is 57 high from y 16. A group's width fits its slots: five buttons in the first
  // group end at 16 + 4 + 41 * 4 + 37 = 221, inside its right edge at 226.
  const Gruppo gruppi[] = {{"shpPulsanti01", 16, 210}, {"shpPulsanti02", 231, 50}, {"shpPulsanti07", 286, 50},
                           {"shpPulsanti03", 341, 162}, {"shpPulsanti04", 508, 280}, {"shpPulsanti05", 793, 90},
                           {"shpPulsanti06", 888, 90}};
  for (const Gruppo &g : gruppi) placeShape(parent, g.name, QRect(g.left, 16, g.width, 57), Qt::white);
  const QSize size(37, 39);
  // Example: slot(16, 4) = 16 + 4 + 164 = 184, the attachment button; slot(508, 0) = 512, the
  // start of the browsing arrows.
  const auto slot = [](int groupLeft, int index) { return groupLeft + 4 + 41 * index; };
  const auto button = [&](const char *name, const char *symbol, int x, const char *hint) {
    auto *b = place(new PictureButton(parent, Pictures::emblem(QString::fromUtf8(symbol), Pictures::kBlue, size)), name,
                    QRect(QPoint(x, 26), size));
    setHint(b, QString::fromUtf8(hint));
    return b;
  };
  cmdNuovo = button("cmdNuovo", "+", slot(16, 0), "Prepara la schermata per l'emissione di una nuova fattura.");
  cmdSalva = button("cmdSalva", "S", slot(16, 1), "Salva in archivio la fattura corrente.");
  cmdTrova = button("cmdTrova", "?", slot(16, 2), "Trova una fattura in archivio.");
  cmdDaSaldare = button("cmdDaSaldare", "€", slot(16, 3), "Visualizza il riepilogo delle fatture non saldate.");
  cmdFile = button("cmdFile", "@", slot(16, 4), "Allega file alla fattura corrente.");
  cmdImportaPrev = button("cmdImportaPrev", "P", slot(231, 0), "Importa beni e servizi da un preventivo in archivio.");
  cmdImportaLav = button("cmdImportaLav", "L", slot(286, 0),
                         "Importa beni e servizi da una Scheda di Lavoro in archivio.");
  // Print is a wide caption button rather than an emblem, placed by hand inside its 162-wide
  // group.
  const QSize stampa(148, 32);
  cmdStampa = place(new PictureButton(parent, Pictures::caption(QStringLiteral("Stampa"), Pictures::kBlue, stampa)),
                    "cmdStampa", QRect(QPoint(348, 28), stampa));
  setHint(cmdStampa, QStringLiteral("Stampa il documento di sintesi della fattura corrente."));
  cmdEsporta = button("cmdEsporta", "X", slot(793, 0), "Esporta le fatture in archivio in un file di Microsoft Excel.");
  cmdGuida = button("cmdGuida", "?", slot(888, 0), "Visualizza la guida in linea.");
  // The browsing group: first, previous, the position (112 wide), next, last.
  const FilaFrecce fila{size, {0, 41, 196, 237}, QRect(82, 4, 112, 30)};
  addFrecce(parent, QPoint(slot(508, 0), 26),
            {QStringLiteral("Visualizza la prima fattura in archivio."),
             QStringLiteral("Visualizza la fattura precedente in archivio."),
             QStringLiteral("Visualizza la fattura successiva in archivio."),
             QStringLiteral("Visualizza l'ultima fattura in archivio.")},
            fila);
  cmdNumerazione = button("cmdNumerazione", "N.", slot(793, 1),
                          "Imposta il numero iniziale per la numerazione automatica delle fatture.");
  cmdEsci = button("cmdEsci", "X", slot(888, 1), "Esci da questa schermata di lavoro.");
}

void TfrmFattureXML::creaTestata(QWidget *parent) {
  txtTipoDocumento = CampoConEtichetta(parent, "txtTipoDocumento", QStringLiteral("Tipo documento:"),
                                       QRect(20, 100, 250, 24), true);
  txtNumero = CampoConEtichetta(parent, "txtNumero", QStringLiteral("Numero documento:"), QRect(300, 100, 120, 24),
                                false, Qt::AlignHCenter);
  txtData = CampoConEtichetta(parent, "txtData", QStringLiteral("Data emissione:"), QRect(450, 100, 120, 24), true,
                              Qt::AlignHCenter);
  txtDivisa = CampoConEtichetta(parent, "txtDivisa", QStringLiteral("Divisa:"), QRect(600, 100, 200, 24), true);
  // AzzeraScheda writes these same defaults again, so the two places have to agree.
  txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
  txtDivisa->setText(QStringLiteral("EUR - Euro"));
}

void TfrmFattureXML::creaSezioni(QWidget *parent) {
  static const char *const titoli[Sezioni] = {"Ditta emittente", "Cliente", "Beni e servizi",
                                              "Riepilogo IVA", "File XML", "Altri dati"};
  static const int ordine[Sezioni] = {0, 1, 2, 4, 5, 3};  // place of each tab from the left: 01 02 03 06 04 05
  for (int i = 0; i < Sezioni; ++i) {
    // Tab places are 156 apart from x 20. The wider 154 tab of the summary sits at place 4 (x 644,
    // ending at 798), which leaves 2 pixels before place 5 at 800.
    const QSize size(i == 3 ? 154 : 150, 28);
    const QPoint at(20 + ordine[i] * 156, 140);
    const QString title = QString::fromLatin1(titoli[i]);
    // The blue and the red image of a section share the same rectangle; mostraSezione shows
    // exactly one of them.
    btnSezioneBlu[std::size_t(i)] = place(new PictureButton(parent, Pictures::caption(title, Pictures::kBlue, size)),
                                          NomeNumerato("btnSezioneBlu_", i + 1).constData(), QRect(at, size));
    btnSezioneBlu[std::size_t(i)]->setCursor(Qt::PointingHandCursor);
    btnSezioneRed[std::size_t(i)] = place(new PictureButton(parent, Pictures::caption(title, kRosso, size)),
                                          NomeNumerato("btnSezioneRed_", i + 1).constData(), QRect(at, size));
    // All six section panels share one rectangle, and only the panel of the chosen section is
    // visible.
    panSezione[std::size_t(i)] = place(new QWidget(parent), NomeNumerato("panSezione", i + 1).constData(), QRect(20, 170, 946, 426));
  }
  creaDitta(panSezione[0]);
  creaCliente(panSezione[1]);
  creaLinee(panSezione[2]);
  creaRiepilogo(panSezione[3]);
  creaXml(panSezione[4]);
  creaAltriDati(panSezione[5]);
  // The editor opens on the issuer's section.
  mostraSezione(1);
}

void TfrmFattureXML::creaDitta(QWidget *p) {
  const auto campo = [p](const char *name, const char *label, int x, int y, int w, bool readOnly = false) {
    return CampoConEtichetta(p, name, QString::fromUtf8(label), QRect(x, y, w, 24), readOnly);
  };
  txtDenominazioneDitta = campo("txtDenominazioneDitta", "Denominazione Ditta emittente:", 10, 30, 440);
  optDenominazioneDitta = place(new QRadioButton(QStringLiteral("Inserisci in XML"), p), "optDenominazioneDitta",
                                QRect(10, 56, 200, 20));
  txtCognomeDitta = campo("txtCognomeDitta", "Cognome:", 480, 30, 220);
  txtNomeDitta = campo("txtNomeDitta", "Nome:", 710, 30, 220);
  optCognomeDitta = place(new QRadioButton(QStringLiteral("Inserisci in XML"), p), "optCognomeDitta",
                          QRect(480, 56, 200, 20));
  // The issuer chooses one of the two names for the XML, with both option buttons reachable by
  // Tab.
  UnaScelta(optDenominazioneDitta, optCognomeDitta);
  txtIdCodiceDitta = campo("txtIdCodiceDitta", "Partita IVA:", 10, 100, 150);
  txtCodFiscDitta = campo("txtCodFiscDitta", "Codice fiscale:", 190, 100, 200);
  txtRegimeFiscaleDitta = campo("txtRegimeFiscaleDitta", "Regime Fiscale:", 420, 100, 510, true);
  txtIndirizzoDitta = campo("txtIndirizzoDitta", "Indirizzo sede e numero civico:", 10, 160, 380);
  txtComuneDitta = campo("txtComuneDitta", "Comune:", 420, 160, 260);
  txtCapDitta = campo("txtCapDitta", "CAP:", 700, 160, 70);
  txtProvDitta = campo("txtProvDitta", "Provincia:", 790, 160, 140, true);
  txtTelefonoDitta = campo("txtTelefonoDitta", "Telefono:", 10, 220, 150);
  txtEmailDitta = campo("txtEmailDitta", "Email:", 190, 220, 380);
  txtUfficioDitta = campo("txtUfficioDitta", "Ufficio REA:", 600, 220, 330, true);
  txtNumeroREADitta = campo("txtNumeroREADitta", "Numero REA:", 10, 280, 200);
  txtCapitaleSociale = campo("txtCapitaleSociale", "Capitale sociale:", 240, 280, 150);
  txtCapitaleSociale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtSocioUnico = campo("txtSocioUnico", "Socio unico:", 420, 280, 210, true);
  txtStatoLiquidazioneDitta = campo("txtStatoLiquidazioneDitta", "Stato Liquidazione:", 660, 280, 270, true);
  txtRegimeFiscaleDitta->setText(QStringLiteral("RF01 - Regime Ordinario"));
  // Seventeen settings keys, each paired with its issuer field. FormShow reads each key into its
  // field and FormClose writes the trimmed text back. The fields are also bound to the record by
  // legaCampi, so CaricaRecord can overwrite them.
  chiaviDitta_ = {
      {"Denominazione Ditta", txtDenominazioneDitta}, {"Cognome Titolare", txtCognomeDitta},
      {"Nome Titolare", txtNomeDitta},                {"Partita Iva", txtIdCodiceDitta},
      {"Codice Fiscale", txtCodFiscDitta},            {"Regime Fiscale", txtRegimeFiscaleDitta},
      {"Indirizzo Sede", txtIndirizzoDitta},          {"Comune Sede", txtComuneDitta},
      {"Cap Sede", txtCapDitta},                      {"Provincia Sede", txtProvDitta},
      {"Telefono Preferenziale", txtTelefonoDitta},   {"Email Preferenziale", txtEmailDitta},
      {"Ufficio Rea", txtUfficioDitta},               {"Numero Rea", txtNumeroREADitta},
      {"Capitale Sociale", txtCapitaleSociale},       {"Socio Unico", txtSocioUnico},
      {"Stato Liquidazione", txtStatoLiquidazioneDitta},
  };
}

void TfrmFattureXML::creaCliente(QWidget *p) {
  const auto campo = [](QWidget *parent, const char *name, const char *label, int x, int y, int w, bool readOnly = false) {
    return CampoConEtichetta(parent, name, QString::fromUtf8(label), QRect(x, y, w, 24), readOnly);
  };
  const auto casella = [p](const char *name, int x, int y) {
    return place(new QCheckBox(QStringLiteral("Inserisci in XML"), p), name, QRect(x, y, 200, 20));
  };
  txtDenominazioneCliente = campo(p, "txtDenominazioneCliente", "Denominazione Ditta cliente:", 10, 30, 440);
  chkDenominazioneCliente = casella("chkDenominazioneCliente", 10, 56);
  txtCognomeCliente = campo(p, "txtCognomeCliente", "Cognome:", 480, 30, 220);
  txtNomeCliente = campo(p, "txtNomeCliente", "Nome:", 710, 30, 220);
  chkCognomeCliente = casella("chkCognomeCliente", 480, 56);
  txtIdCodiceCliente = campo(p, "txtIdCodiceCliente", "Partita IVA italiana / ID fiscale estero:", 10, 100, 300);
  txtCodFiscCliente = campo(p, "txtCodFiscCliente", "Codice fiscale:", 340, 100, 200);
  txtPaeseCliente = campo(p, "txtPaeseCliente", "Paese:", 570, 100, 360, true);
  // The inner panel starts at y 130 of the section, so its fields at y 30 appear at y 160 on the
  // section.
  auto *panCodiceDest = place(new QWidget(p), "panCodiceDest", QRect(0, 130, 946, 70));
  txtCodiceDest = campo(panCodiceDest, "txtCodiceDest", "Codice Destinatario (attribuito da SdI):", 10, 30, 120);
  txtCodiceDest->setAlignment(Qt::AlignCenter);
  txtPecDest = campo(panCodiceDest, "txtPecDest", "Indirizzo PEC Destinatario:", 480, 30, 450);
  // These two boxes are children of the section rather than of the inner panel, so their
  // coordinates are section coordinates.
  chkCodiceDest = casella("chkCodiceDest", 164, 162);
  chkPecDest = casella("chkPecDest", 480, 196);
  txtIndirizzoCliente = campo(p, "txtIndirizzoCliente", "Indirizzo sede e numero civico:", 10, 250, 380);
  txtComuneCliente = campo(p, "txtComuneCliente", "Comune:", 420, 250, 260);
  txtCapCliente = campo(p, "txtCapCliente", "CAP:", 700, 250, 70);
  txtProvCliente = campo(p, "txtProvCliente", "Sigla prov.", 790, 250, 60);
  txtNazioneCliente = campo(p, "txtNazioneCliente", "Nazione:", 10, 310, 360, true);
  txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
  txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
  // One box of each pair starts checked, as legaCoppie expects; AzzeraScheda restores the same
  // defaults.
  chkDenominazioneCliente->setChecked(true);
  chkPecDest->setChecked(true);
}

void TfrmFattureXML::creaLinee(QWidget *p) {
  for (int page = 1; page <= Pagine; ++page) {
    auto *panel = place(new QWidget(p), NomeNumerato("panLinee", page).constData(), QRect(8, 8, 930, 360));
    panLinee[std::size_t(page - 1)] = panel;
    // Each page is built for its own run of lines, starting at (page - 1) * LineePerPagina + 1.
    // All pages share one rectangle, and mostraPaginaLinee shows one at a time.
    CreaPaginaLinee(panel, (page - 1) * LineePerPagina + 1, LineePerPagina, linee_);
  }
  btnIndietro = place(new Button(QStringLiteral("<< Indietro"), p), "btnIndietro", QRect(20, 380, 120, 30));
  lblScorri = placeLabel(p, "lblScorri", QString(), QRect(150, 380, 240, 30), designFont("Verdana", 12, true));
  lblScorri->setAlignment(Qt::AlignCenter);
  btnAvanti = place(new Button(QStringLiteral("Avanti >>"), p), "btnAvanti", QRect(400, 380, 120, 30));
  btnCalcolaTotFattura =
      place(new Button(QStringLiteral("Calcola Totale Fattura >>"), p), "btnCalcolaTotFattura", QRect(560, 380, 220, 30));
  lblTotFattura = placeLabel(p, "lblTotFattura", kNonCalcolato, QRect(790, 380, 140, 30), designFont("Verdana", 14, true));
  lblTotFattura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblAllImponibile = stateLabel(p, "lblAllImponibile");
  lblAllImposta = stateLabel(p, "lblAllImposta");
  lblAllImponibile->setText(kNonCalcolato);
  lblAllImposta->setText(kNonCalcolato);
  // The three rate labels hold the VAT rates read from the settings by FormShow; RiempiAliquote
  // builds every line's rate list from their texts.
  memIva01 = stateLabel(p, "memIva01");
  memIva02 = stateLabel(p, "memIva02");
  memIva03 = stateLabel(p, "memIva03");
  for (QLabel *rate : {memIva01, memIva02, memIva03}) rate->setText(QStringLiteral("0,00"));
  mostraPaginaLinee(1);
}

// The summary section: rate rows, nature rows under their code tiles, the command row with
// its three framed totals. Computed cells are brown, the person's entries in the default colour.
void TfrmFattureXML::creaRiepilogo(QWidget *p) {
  // Brown marks the cells the program computes; the person's entries keep the default text colour.
  const QColor marrone(0xA5, 0x2A, 0x2A);
  const QFont carattere = designFont("Verdana", 12, true);
  const auto cella = [&](QWidget *parent, const QByteArray &name, const QRect &box, bool calcolata,
                         Qt::Alignment align = Qt::AlignLeft) {
    Edit *edit = placeEdit(parent, name.constData(), box, calcolata, align);
    edit->setFont(carattere);
    if (calcolata) {
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Text, marrone);
      edit->setPalette(palette);
    }
    return edit;
  };
  placeShape(p, "sfoSezione04", QRect(0, 0, 946, 426), Qt::white);
  auto *panRiepilogo = place(new QWidget(p), "panRiepilogo", QRect(16, 16, 914, 346));
  placeShape(panRiepilogo, "sfoRiepilogo", QRect(0, 0, 914, 346), QColor(0xE0, 0xE9, 0xF1));
  const struct {
    const char *name, *caption;
    int x;
  } didascalie[] = {{"lblCampo075", "% IVA:", 20},
                    {"lblCampo077", "Imponibile:", 108},
                    {"lblCampo078", "Imposta:", 254},
                    {"lblCampo079", "Esegibilità IVA:", 400},
                    {"lblCampo080", "Riferimento normativo:", 640}};
  for (const auto &d : didascalie)
    placeLabel(panRiepilogo, d.name, QString::fromUtf8(d.caption), QRect(d.x, 16, 200, 16), designFont("Verdana", 11));
  for (int r = 0; r < 3; ++r) {
    // The three rate rows sit at y 34, 62 and 90.
    const int y = 34 + r * 28;
    const std::size_t i = std::size_t(r);
    repIva[i] = cella(panRiepilogo, NomeNumerato("repIva", r + 1), QRect(20, y, 80, 24), true, Qt::AlignHCenter);
    repImponibileAliquota[i] = cella(panRiepilogo, NomeNumerato("repImponibile", r + 1), QRect(108, y, 138, 24), true, Qt::AlignRight);
    repImpostaAliquota[i] = cella(panRiepilogo, NomeNumerato("repImposta", r + 1), QRect(254, y, 138, 24), true, Qt::AlignRight);
    RepEsigibilita[i] = place(new ComboEdit(panRiepilogo), NomeNumerato("RepEsigibilita", r + 1).constData(), QRect(400, y, 232, 24));
    RepEsigibilita[i]->edit()->setFont(carattere);
    RepEsigibilita[i]->setItems({QString::fromUtf8("D - Esigibilità differita"), QString::fromUtf8("I - Esigibilità immediata"),
                                 QStringLiteral("S - Scissione dei pagamenti")});
    // Index -1 leaves no esigibilità chosen until the person picks one.
    RepEsigibilita[i]->setItemIndex(-1);
    RepRifeAliquota[i] = cella(panRiepilogo, NomeNumerato("RepRife", r + 1), QRect(640, y, 252, 24), false);
    // The references allow at most 100 characters, with the Vietati key filter.
    configureFieldRules({{RepRifeAliquota[i], 100, KeyFilter::Vietati}});
    ImpostaListaSoloScelta(RepEsigibilita[i]);
  }
  placeShape(panRiepilogo, "linSeparaNatura", QRect(16, 124, 881, 4), Pictures::kOrange);
  const QStringList &codici = RiepilogoIva::CodiciNatura();
  for (int k = 0; k < 21; ++k) {
    // Three columns of seven rows. Example: k = 9 gives column 1, row 2, so x = 16 + 297 = 313 and
    // y = 136 + 56 = 192. The value cell then spans 354 to 443 and the reference 449 to 599,
    // inside the column's 297 width.
    const int x = 16 + (k / 7) * 297, y = 136 + (k % 7) * 28;
    const QString suffisso = kSuffissiNature[k];
    placePicture(panRiepilogo, ("ico" + suffisso).toLatin1().constData(),
                 Pictures::words(codici[k], Qt::white, QSize(34, 24), 11, true, Pictures::kBlue), QPoint(x, y));
    repImponibileNatura[std::size_t(k)] =
        cella(panRiepilogo, ("repImponibile" + suffisso).toLatin1(), QRect(x + 41, y, 89, 24), true, Qt::AlignRight);
    RepRifeNatura[std::size_t(k)] = cella(panRiepilogo, ("RepRife" + suffisso).toLatin1(), QRect(x + 136, y, 150, 24), false);
    configureFieldRules({{RepRifeNatura[std::size_t(k)], 100, KeyFilter::Vietati}});
  }
  // The pointing-hand mark beside "CALCOLA" is blinked by Timer1 while the summary waits to be
  // computed.
  icoControlloDati = placePicture(p, "icoControlloDati", Pictures::words(QString(QChar(0x261E)), marrone, QSize(36, 19), 18),
                                  QPoint(16, 384));
  btnRiepilogo = place(new Button(QStringLiteral("CALCOLA  >>"), p), "btnRiepilogo", QRect(62, 372, 155, 38));
  btnRiepilogo->setFont(designFont("Verdana", 12));
  btnRiepilogo->setCursor(Qt::PointingHandCursor);
  // A total: its title at x, its value at valueX, a bar above and one below.
  const auto totale = [&](const char *title, const char *caption, const char *name, const char *bar, int x, int valueX,
                          int width, const QColor &colore, bool grassetto) {
    // The title fills the room from x to valueX. The value label starts at "---" in brown, and the
    // two 4-high bars frame the 226-wide group at y 372 and 406.
    placeLabel(p, title, QString::fromUtf8(caption), QRect(x, 382, valueX - x, 20), designFont("Verdana", 11, grassetto));
    QLabel *valore = placeLabel(p, name, kNonCalcolato, QRect(valueX, 381, width, 20), carattere, marrone);
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeShape(p, (QByteArray(bar) + "01").constData(), QRect(x, 372, 226, 4), colore);
    placeShape(p, (QByteArray(bar) + "02").constData(), QRect(x, 406, 226, 4), colore);
    return valore;
  };
  txtTotImponibile = totale("titTotImponibile", "Tot. imponibile:", "txtTotImponibile", "linTotImponibile", 230, 326, 128,
                            QColor(0x2E, 0x9E, 0x3E), false);
  txtTotImposta = totale("titTotImposta", "Tot. imposta:", "txtTotImposta", "linTotImposta", 467, 551, 140,
                         Pictures::kOrange, false);
  txtTotDocumento = totale("titTotDocumento", "Tot. fattura:", "txtTotDocumento", "linTotFattura", 704, 790, 138,
                           QColor(0x31, 0x80, 0xF0), true);
  // Every 500 ms Timer1Timer toggles the check icon. Only entraSezione(4) starts the timer; every
  // other section and a new invoice stop it.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
}

void TfrmFattureXML::creaXml(QWidget *p) {
  txtCodFiscTra = CampoConEtichetta(p, "txtCodFiscTra", QStringLiteral("Codice fiscale soggetto trasmittente:"),
                                    QRect(10, 40, 200, 24));
  txtProgressivo = CampoConEtichetta(p, "txtProgressivo", QStringLiteral("Progressivo invio:"), QRect(300, 40, 80, 24),
                                     false, Qt::AlignHCenter);
  btnControlloDati = place(new Button(QStringLiteral("Controlla dati inseriti"), p), "btnControlloDati", QRect(10, 100, 220, 32));
  btnCreaXML = place(new Button(QStringLiteral("Crea file XML"), p), "btnCreaXML", QRect(250, 100, 220, 32));
  // Creating the file stays disabled until the data have been checked; annullaControllo and every
  // watched edit turn it off again.
  btnCreaXML->setEnabled(false);
  btnVisualizzaXML = place(new Button(QStringLiteral("Trasmetti Fattura Elettronica"), p), "btnVisualizzaXML",
                           QRect(490, 100, 260, 32));
  lblNumVoce = stateLabel(p, "lblNumVoce");
  lblNumVoce->setText(QStringLiteral("1"));
}

void TfrmFattureXML::creaAltriDati(QWidget *p) {
  const auto campo = [p](const char *name, const char *label, int x, int y, int w, bool readOnly = false) {
    return CampoConEtichetta(p, name, QString::fromUtf8(label), QRect(x, y, w, 24), readOnly);
  };
  // A heading over its fields, and a note in a smaller type.
  const auto titolo = [p](const char *name, const char *text, int y) {
    placeLabel(p, name, QString::fromUtf8(text), QRect(10, y, 600, 20), designFont("Tahoma", 12, true), Pictures::kBlue);
  };
  const auto nota = [p](const char *name, const char *text, const QRect &box) {
    placeLabel(p, name, QString::fromUtf8(text), box, designFont("Tahoma", 10));
  };
  txtCausale = campo("txtCausale", "Causale fattura:", 10, 30, 700);
  txtImportoBollo = campo("txtImportoBollo", "Importo bollo virtuale:", 740, 30, 150);
  txtImportoBollo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  titolo("lblTitPagamento", "DETTAGLI PAGAMENTO", 66);
  txtBeneficiario = campo("txtBeneficiario",
                          "Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente):", 10, 106, 880);
  txtCondizioniPagamento = campo("txtCondizioniPagamento", "Condizioni:", 10, 160, 290, true);
  txtModalitaPagamento = campo("txtModalitaPagamento", "Modalità:", 330, 160, 340, true);
  txtImportoPagamento = campo("txtImportoPagamento", "Importo:", 710, 160, 180);
  txtImportoPagamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtIBAN = campo("txtIBAN", "IBAN:", 10, 214, 320);
  // Right of the IBAN's check button.
  nota("lblInfoIBAN", "<<  Indicare il codice IBAN di 27 caratteri nel caso di pagamento mediante bonifico bancario.",
       QRect(364, 214, 572, 24));
  titolo("lblTitDDT", "DATI DEL DOCUMENTO DI TRASPORTO", 254);
  nota("lblInfoDDT",
       "Compilare i campi relativi al documento di trasporto se esso si riferisce a tutti i prodotti indicati in "
       "fattura.",
       QRect(10, 274, 926, 18));
  txtNumeroDDT = campo("txtNumeroDDT", "Numero DDT:", 10, 316, 200);
  txtNumeroDDT->setAlignment(Qt::AlignCenter);
  txtDataDDT = campo("txtDataDDT", "Data DDT:", 240, 316, 120, true);
  txtDataDDT->setAlignment(Qt::AlignCenter);
  txtAnnotazioni = campo("txtAnnotazioni", "Annotazioni personali (non appariranno in file XML):", 10, 378, 880);
}

// --- entry rules ---------------------------------------------------------------------------

void TfrmFattureXML::impostaRegole() {
  // The header fields' keys: character filters, upper-casing or trimming after each typed
  // change, and the code-table and date fields that take no typing (their keys open the
  // picker of the opener table). Enter moves nowhere. The lengths limit typing only.
  using K = KeyFilter;
  using C = CaseRule;
  configureFieldRules({
      {txtTipoDocumento, 0, K::SelezionePicker},         {txtNumero, 10, K::Codici, C::MaiuscoloCodice},
      {txtData, 0, K::SelezionePicker},                  {txtDivisa, 0, K::SelezionePicker},
      {txtDenominazioneDitta, 80, K::VietatiSenzaE},     {txtCognomeDitta, 60, K::Vietati},
      {txtNomeDitta, 60, K::Vietati},                    {txtIdCodiceDitta, 11, K::Cifre},
      {txtCodFiscDitta, 16, K::Codici, C::MaiuscoloCodice}, {txtRegimeFiscaleDitta, 0, K::SelezionePicker},
      {txtIndirizzoDitta, 60, K::Vietati},               {txtComuneDitta, 60, K::Vietati},
      {txtCapDitta, 5, K::Cifre},                        {txtProvDitta, 0, K::SelezionePicker},
      {txtTelefonoDitta, 12, K::Vietati},                {txtEmailDitta, 200, K::Vietati, C::TogliSpazi},
      {txtUfficioDitta, 0, K::SelezionePicker},          {txtNumeroREADitta, 20, K::Vietati, C::MaiuscoloCodice},
      {txtCapitaleSociale, 0, K::Importi},               {txtSocioUnico, 0, K::SelezionePicker},
      {txtStatoLiquidazioneDitta, 0, K::SelezionePicker},
      {txtDenominazioneCliente, 80, K::VietatiSenzaE},   {txtCognomeCliente, 60, K::Vietati},
      {txtNomeCliente, 60, K::Vietati},                  {txtIdCodiceCliente, 28, K::Vietati, C::MaiuscoloCodice},
      {txtCodFiscCliente, 16, K::Codici, C::MaiuscoloCodice}, {txtPaeseCliente, 0, K::SelezionePicker},
      {txtCodiceDest, 7, K::Vietati, C::MaiuscoloCodice}, {txtPecDest, 250, K::Vietati, C::TogliSpazi},
      {txtIndirizzoCliente, 60, K::Vietati},             {txtComuneCliente, 60, K::Vietati},
      {txtCapCliente, 5, K::Cifre},                      {txtProvCliente, 2, K::Lettere, C::MaiuscoloCodice},
      {txtNazioneCliente, 0, K::SelezionePicker},
      {txtCodFiscTra, 16, K::Codici, C::MaiuscoloCodice}, {txtProgressivo, 5, K::Codici, C::MaiuscoloCodice},
      {txtCausale, 200, K::Vietati},                     {txtImportoBollo, 15, K::Importi},
      {txtBeneficiario, 200, K::Vietati},                {txtCondizioniPagamento, 0, K::SelezionePicker},
      {txtModalitaPagamento, 0, K::SelezionePicker},     {txtImportoPagamento, 15, K::Importi},
      {txtIBAN, 27, K::Codici, C::MaiuscoloCodice},      {txtNumeroDDT, 20, K::Codici, C::MaiuscoloCodice},
      {txtDataDDT, 0, K::SelezionePicker},               {txtAnnotazioni, 250, K::Vietati},
  });
  // A picker field's keys open its dialog; the date fields' side arrows open it too.
  for (Edit *campo : {txtTipoDocumento, txtData, txtDivisa, txtRegimeFiscaleDitta, txtProvDitta, txtUfficioDitta,
                      txtSocioUnico, txtStatoLiquidazioneDitta, txtPaeseCliente, txtNazioneCliente,
                      txtCondizioniPagamento, txtModalitaPagamento, txtDataDDT}) {
    // The name is copied into the lambda, so the picker row is looked up by object name when the
    // key is pressed, not when it is wired.
    const QString name = campo->objectName();
    // The second argument is true only for the two date fields, which also open their calendar
    // from the side arrows.
    campo->setPicker([this, name] { apriDialogo(name); }, campo == txtData || campo == txtDataDDT);
  }
  // The header fields (the first of the table, up to the lines) wear the highlight.
  perOgniCampo([](int campo, QWidget *control) {
    // Only fields below F::PrimaLinea, the header part of the record, get the highlight; line
    // cells and totals keep their own look.
    if (campo < F::PrimaLinea) EvidenziaSfondo(static_cast<Edit *>(control));
  });
  // The three header amounts: digits and commas typed; on leaving, blank stays blank,
  // two decimals, not a number "0,00".
  for (Edit *importo : {txtCapitaleSociale, txtImportoBollo, txtImportoPagamento}) {
    // Example of the exit fix-up: "12,5" becomes "12,50", an empty field stays empty and text that
    // is no number becomes "0,00".
    importo->setExitFixUp(FixUpImporto(2, QString(), QStringLiteral("0,00")));
  }
  // Each line gets its rules together with the shared totals. The nature field and the import
  // button open dialogs by their own object names, which the table matches by the name before the
  // line number.
  for (int n = 1; n <= F::Linee; ++n) {
    const Linea &l = linea(n);
    const QString natura = l.txtEsenz->objectName();
    ImpostaRegoleLinea(l.controlli(), totali(), [this, natura] { apriDialogo(natura); });
    const QString articolo = l.impLinea->objectName();
    connect(l.impLinea, &QAbstractButton::clicked, this, [this, articolo] { apriDialogo(articolo); });
  }
}

// The dialogs the editor opens, each with the caller tag it writes back by, in one table
// keyed by the opener. The opening is announced, then the dialog opens.
void TfrmFattureXML::apriDialogo(const QString &opener) {
  using Apri = void (*)(TfrmFattureXML &owner, const QString &tag);
  struct Apertura {
    const char *apertoDa;  // the pick button or command; for a line, the name before its number
    const char *campo;     // the field whose keys open the same dialog, or null
    const char *dialogo;
    const char *tag;       // "" when the dialog takes none; for a line, followed by its number
    Apri apri;
  };
  // A captureless lambda stored as a plain function pointer, so both date rows can share it in the
  // table.
  static const Apri calendario = [](TfrmFattureXML &owner, const QString &tag) { ScegliData(&owner, tag); };
  // Each row names its opener, the field whose keys open the same dialog (or null), the dialog,
  // the tag the dialog writes back by and the opening function. The province dialog appears three
  // times, and only the tag tells it which field to fill.
  static const std::vector<Apertura> aperture = {
      {"cmdNumerazione", nullptr, "TfrmNumerazioneXML", "fatture", ApriConTag<TfrmNumerazioneXML>},
      {nullptr, "txtEsenz", "TfrmImpEsenzioneIva", "esenz", ApriConTag<TfrmImpEsenzioneIva>},
      {"impLinea", nullptr, "TfrmImportaMagazzino", "linea", ApriConTag<TfrmImportaMagazzino>},
      {"impTipoDocumento", "txtTipoDocumento", "TfrmImpTipoDocumento", "tipodocumento",
       ApriConTag<TfrmImpTipoDocumento>},
      {"impData", "txtData", "TfrmCalendario", "fatturexml_data", calendario},
      {"impDivisa", "txtDivisa", "TfrmImpDivisa", "divisa", ApriConTag<TfrmImpDivisa>},
      {"impRegimeFiscaleDitta", "txtRegimeFiscaleDitta", "TfrmImpRegimeFiscale", "regimefiscaleditta",
       ApriConTag<TfrmImpRegimeFiscale>},
      {"impProvDittaDitta", "txtProvDitta", "TfrmImpProvince", "provditta", ApriConTag<TfrmImpProvince>},
      {"impUfficioDitta", "txtUfficioDitta", "TfrmImpProvince", "ufficioditta", ApriConTag<TfrmImpProvince>},
      {"impSocioUnico", "txtSocioUnico", "TfrmImpSocioUnico", "sociounico", ApriConTag<TfrmImpSocioUnico>},
      {"impStatoLiquidazioneDitta", "txtStatoLiquidazioneDitta", "TfrmImpStatoLiquidazione", "statoliquidazioneditta",
       ApriConTag<TfrmImpStatoLiquidazione>},
      {"impDenominazioneCliente", nullptr, "TfrmTrovaClienti", "fatturexml", ApriConTag<TfrmTrovaClienti>},
      {"impPaeseCliente", "txtPaeseCliente", "TfrmImpPaese", "paesecliente", ApriConTag<TfrmImpPaese>},
      {"hlpCodiceDest", nullptr, "TfrmIstruzioni", "",
       [](TfrmFattureXML &owner, const QString &) {
         TfrmIstruzioni dialog(&owner);
         showModal(dialog);
       }},
      {"impProvCliente", nullptr, "TfrmImpProvince", "provcliente", ApriConTag<TfrmImpProvince>},
      {"impNazioneCliente", "txtNazioneCliente", "TfrmImpPaese", "nazionecliente", ApriConTag<TfrmImpPaese>},
      {"impVeicolo", nullptr, "TfrmTrovaFlotta", "fatturexml", ApriConTag<TfrmTrovaFlotta>},
      {"impCondizioniPagamento", "txtCondizioniPagamento", "TfrmImpCondizioniPagamento", "condizionipagamento",
       ApriConTag<TfrmImpCondizioniPagamento>},
      {"impModalitaPagamento", "txtModalitaPagamento", "TfrmImpModalitaPagamento", "modalitapagamento",
       ApriConTag<TfrmImpModalitaPagamento>},
      {"impDDT", nullptr, "TfrmImportaDDT", "fattureXML", ApriConTag<TfrmImportaDDT>},
      {"impDataDDT", "txtDataDDT", "TfrmCalendario", "fatturexml_dataddt", calendario},
      {"cmdStampa", nullptr, "TfrmStampaFat", "", ApriSenzaTag<TfrmStampaFat>},
      {"cmdTrova", nullptr, "TfrmTrovaFattureXML", "fattureXML", ApriConTag<TfrmTrovaFattureXML>},
      {"cmdDaSaldare", nullptr, "TfrmSospese", "", ApriSenzaTag<TfrmSospese>},
      {"cmdEsporta", nullptr, "TfrmExpFattureXML", "", ApriSenzaTag<TfrmExpFattureXML>},
      {"cmdImportaPrev", nullptr, "TfrmImportaPreventivi", "fattureXML", ApriConTag<TfrmImportaPreventivi>},
      {"cmdImportaLav", nullptr, "TfrmImportaLav", "fatturexml", ApriConTag<TfrmImportaLav>},
      {"cmdFile", nullptr, "TfrmAllegaCartella", "fattureXML",
       [](TfrmFattureXML &owner, const QString &tag) { AllegaFile(&owner, tag); }},
      {"cmdGuida", nullptr, "TfrmGuida", "", [](TfrmFattureXML &owner, const QString &) { GuidaFattureXML::Apri(&owner); }},
  };
  // The result is used only by the assertion, which release builds compile out.
  [[maybe_unused]] const bool aperto = ApriDaTabella(*this, aperture, opener);
  Q_ASSERT_X(aperto, "apriDialogo", "an opener without its row");
}

// --- pick and check buttons ------------------------------------------------------------

void TfrmFattureXML::creaPulsanti() {
  // A button just right of the field it serves, on the same row; a field that reaches the
  // edge of its panel gives up the room.
  const auto accanto = [](Edit *field, const char *name, const QString &symbol, const char *hint) {
    QWidget *parent = field->parentWidget();
    const QSize size(22, 22);
    // A field running to the panel edge shrinks by 26 (3 of gap, 22 of button, 1 spare). Example:
    // the issuer's first name field spans 710 to 929 in a 946-wide panel; 929 + 3 + 22 = 954
    // overflows, so it shrinks to 194 wide, ending at 903, and its button sits at 906.
    if (field->geometry().right() + 3 + size.width() > parent->width()) field->resize(field->width() - 26, field->height());
    auto *button = place(new PictureButton(parent, Pictures::emblem(symbol, Pictures::kBlue, size)), name,
                         QRect(QPoint(field->geometry().right() + 3, field->y() + 1), size));
    setHint(button, QString::fromUtf8(hint));
    return button;
  };
  // The pick buttons open their row of the opener table; the check buttons run their own
  // click handler on the field's text.
  struct Pulsante {
    PictureButton **button;
    Edit *field;
    const char *name, *symbol, *hint;
    void (TfrmFattureXML::*click)() = nullptr;
  };
  // Two symbols mark the two kinds of button: an ellipsis opens a picker, a check mark runs a
  // check.
  const char *const scegli = "…", *const controlla = "✓";
  const Pulsante pulsanti[] = {
      {&impTipoDocumento, txtTipoDocumento, "impTipoDocumento", scegli, "Seleziona il tipo di documento dall'elenco."},
      {&impData, txtData, "impData", scegli, "Seleziona una data dal calendario."},
      {&impDivisa, txtDivisa, "impDivisa", scegli, "Seleziona il tipo di divisa dall'elenco."},
      {&impRegimeFiscaleDitta, txtRegimeFiscaleDitta, "impRegimeFiscaleDitta", scegli,
       "Seleziona il Regime Fiscale dall'elenco."},
      {&impProvDittaDitta, txtProvDitta, "impProvDittaDitta", scegli, "Seleziona la provincia dall'elenco."},
      {&impUfficioDitta, txtUfficioDitta, "impUfficioDitta", scegli, "Seleziona la provincia dall'elenco."},
      {&impSocioUnico, txtSocioUnico, "impSocioUnico", scegli,
       "Indica se la società si compone di un unico socio o di più soci."},
      {&impStatoLiquidazioneDitta, txtStatoLiquidazioneDitta, "impStatoLiquidazioneDitta", scegli,
       "Seleziona lo Stato Liquidazione dall'elenco."},
      {&btnCodFiscDitta, txtCodFiscDitta, "btnCodFiscDitta", controlla, "Controlla il codice fiscale.",
       &TfrmFattureXML::btnCodFiscDittaClick},
      {&btnIdCodiceDitta, txtIdCodiceDitta, "btnIdCodiceDitta", controlla, "Controlla il numero di partita IVA.",
       &TfrmFattureXML::btnIdCodiceDittaClick},
      {&impDenominazioneCliente, txtDenominazioneCliente, "impDenominazioneCliente", scegli,
       "Importa i dati dall'archivio anagrafico dei clienti."},
      {&impPaeseCliente, txtPaeseCliente, "impPaeseCliente", scegli, "Seleziona il Paese dall'elenco."},
      {&hlpCodiceDest, txtCodiceDest, "hlpCodiceDest", "?", "Visualizza le informazioni relative al Codice Destinatario."},
      {&impProvCliente, txtProvCliente, "impProvCliente", scegli, "Seleziona la sigla della provincia dall'elenco."},
      {&impNazioneCliente, txtNazioneCliente, "impNazioneCliente", scegli, "Seleziona il Paese dall'elenco."},
      {&btnCodFiscCliente, txtCodFiscCliente, "btnCodFiscCliente", controlla, "Controlla il codice fiscale.",
       &TfrmFattureXML::btnCodFiscClienteClick},
      {&btnIdCodiceCliente, txtIdCodiceCliente, "btnIdCodiceCliente", controlla, "Controlla il numero di partita IVA.",
       &TfrmFattureXML::btnIdCodiceClienteClick},
      {&impVeicolo, txtCausale, "impVeicolo", scegli, "Importa i dati dal parco automezzi."},
      {&impCondizioniPagamento, txtCondizioniPagamento, "impCondizioniPagamento", scegli,
       "Seleziona le condizioni di pagamento dall'elenco."},
      {&impModalitaPagamento, txtModalitaPagamento, "impModalitaPagamento", scegli,
       "Seleziona le modalità di pagamento dall'elenco."},
      {&impDDT, txtNumeroDDT, "impDDT", scegli, "Importa beni e servizi da un DDT in archivio."},
      {&impDataDDT, txtDataDDT, "impDataDDT", scegli, "Seleziona una data dal calendario."},
      {&btnIban, txtIBAN, "btnIban", controlla, "Controlla il codice IBAN.", &TfrmFattureXML::btnIbanClick},
  };
  for (const Pulsante &p : pulsanti) {
    *p.button = accanto(p.field, p.name, QString::fromUtf8(p.symbol), p.hint);
    const QString name = QString::fromLatin1(p.name);
    // A row with a click handler is a check button; every other row becomes a pick button that
    // opens its table row by name.
    if (p.click)
      connect(*p.button, &QAbstractButton::clicked, this, p.click);
    else
      connect(*p.button, &QAbstractButton::clicked, this, [this, name] { apriDialogo(name); });
  }
  // The lines' import buttons are made by CreaPaginaLinee; only their hint is set here.
  for (const Linea &l : linee_) setHint(l.impLinea, QStringLiteral("Importa i dati dal magazzino."));

  const QSize logo(120, 34);
  placeLabel(panSezione[0], "lblLogo", QStringLiteral("Premi questo pulsante per caricare il logo della Ditta:"),
             QRect(10, 330, 380, logo.height()), designFont("Tahoma", 11));
  // The logo button lives in the issuer's section, under its last row of fields.
  btnLogo = place(new PictureButton(panSezione[0], Pictures::caption(QStringLiteral("Logo"), Pictures::kBlue, logo)),
                  "btnLogo", QRect(QPoint(400, 330), logo));
  setHint(btnLogo, QStringLiteral("Carica il logo della Ditta emittente."));
  connect(btnLogo, &QAbstractButton::clicked, this, &TfrmFattureXML::btnLogoClick);

  // The hints of the tabs and of the sections' own buttons. The customer boxes leave the
  // hint line as it is, like the fields; the rest of the form empties it.
  const std::pair<QWidget *, const char *> suggerimenti[] = {
      {btnSezioneBlu[0], "Visualizza la sezione relativa ai dati della ditta emittente."},
      {btnSezioneBlu[1], "Visualizza la sezione relativa ai dati del cliente."},
      {btnSezioneBlu[2], "Visualizza la sezione relativa ai dati dei beni e servizi."},
      {btnSezioneBlu[3], "Visualizza la sezione relativa al riepilogo degli importi."},
      {btnSezioneBlu[4], "Visualizza la sezione relativa alla creazione del file XML."},
      {btnSezioneBlu[5], "Visualizza la sezione relativa ad altri dati facoltativi."},
      {chkSaldata, "Spunta questa casella per indicare che la fattura è stata saldata."},
      {btnAvanti, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
      {btnIndietro, "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
      {btnCalcolaTotFattura, "Calcola il totale degli importi in fattura IVA inclusa."},
      {btnRiepilogo, "Controlla i dati immessi nei campi e visualizza il riepilogo degli importi totali."},
      {btnControlloDati, "Controlla di aver inserito tutti i dati richiesti nei campi di testo."},
      {btnCreaXML, "Salva sul tuo computer il file XML da inviare all'Agenzia delle Entrate."},
      {btnVisualizzaXML, "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti la "
                         "fattura elettronica."},
  };
  for (const auto &[control, hint] : suggerimenti) setHint(control, QString::fromUtf8(hint));
}

// Each check runs on the trimmed text, so surrounding blanks never make a code fail.
void TfrmFattureXML::btnCodFiscDittaClick() { ControllaCodiceFiscale(this, Trim(txtCodFiscDitta->text())); }
void TfrmFattureXML::btnCodFiscClienteClick() { ControllaCodiceFiscale(this, Trim(txtCodFiscCliente->text())); }
void TfrmFattureXML::btnIdCodiceDittaClick() { ControllaPartitaIva(this, Trim(txtIdCodiceDitta->text())); }
void TfrmFattureXML::btnIdCodiceClienteClick() { ControllaPartitaIva(this, Trim(txtIdCodiceCliente->text())); }
void TfrmFattureXML::btnIbanClick() { ControllaIban(this, Trim(txtIBAN->text())); }

void TfrmFattureXML::btnLogoClick() {
  TfrmLogo dialog(this);
  showModal(dialog);
}

void TfrmFattureXML::legaCoppie() {
  // The partner takes the state the clicked box had before the click, so after any click
  // (mouse or Space) exactly one box of the pair is checked. Code that sets a box runs nothing.
  for (auto [box, partner] : {std::pair{chkDenominazioneCliente, chkCognomeCliente},
                              std::pair{chkCognomeCliente, chkDenominazioneCliente},
                              std::pair{chkCodiceDest, chkPecDest}, std::pair{chkPecDest, chkCodiceDest}})
    connect(box, &QAbstractButton::clicked, partner, [partner = partner](bool checked) { partner->setChecked(!checked); });
}

// --- the field <-> control table --------------------------------------------------------

void TfrmFattureXML::legaCampi() {
  QWidget *const testata[] = {
      txtTipoDocumento, txtNumero, txtData, txtDivisa,
      txtDenominazioneDitta, txtCognomeDitta, txtNomeDitta, txtIdCodiceDitta, txtCodFiscDitta, txtRegimeFiscaleDitta,
      txtIndirizzoDitta, txtComuneDitta, txtCapDitta, txtProvDitta, txtTelefonoDitta, txtEmailDitta, txtUfficioDitta,
      txtNumeroREADitta, txtCapitaleSociale, txtSocioUnico, txtStatoLiquidazioneDitta,
      txtDenominazioneCliente, txtCognomeCliente, txtNomeCliente, txtIdCodiceCliente, txtCodFiscCliente, txtPaeseCliente,
      txtCodiceDest, txtPecDest, txtIndirizzoCliente, txtComuneCliente, txtCapCliente, txtProvCliente, txtNazioneCliente,
      txtCausale, txtImportoBollo, txtBeneficiario, txtCondizioniPagamento, txtModalitaPagamento, txtImportoPagamento,
      txtIBAN, txtNumeroDDT, txtDataDDT, txtAnnotazioni};
  static_assert(std::size(testata) == F::PrimaLinea, "one control for each header field, in record order");
  // The header amounts are named in the warning of a number too long to store.
  const std::map<int, QString> importi = {{F::CapitaleSociale, QStringLiteral("Capitale sociale")},
                                          {F::ImportoBollo, QStringLiteral("Importo bollo virtuale")},
                                          {F::ImportoPagamento, QStringLiteral("Importo")}};
  // Each header control is bound to the record field of the same index. Only the three amounts get
  // a name, which their too-long warning uses.
  for (int i = 0; i < F::PrimaLinea; ++i) lega(i, testata[i], importi.count(i) ? importi.at(i) : QString());

  // Columns form the outer loop, so the bindings go column by column across all lines. Each cell's
  // caption comes from DidascaliaLinea with its column and line number.
  for (int c = 0; c < F::NumeroColonne; ++c)
    for (int n = 1; n <= F::Linee; ++n) {
      const Linea &l = linea(n);
      QWidget *const colonne[F::NumeroColonne] = {l.txtQuant,      l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto,
                                                  l.txtImponibile, l.txtPercIva,  l.txtEsenz,     l.txtPrezzoTot};
      lega(F::CampoLinea(F::Colonna(c), n), colonne[c], DidascaliaLinea(c, n));
    }

  // The three stored totals are labels, bound with captions for their messages.
  lega(F::AllImponibile, lblAllImponibile, QStringLiteral("Totale imponibile"));
  lega(F::AllImposta, lblAllImposta, QStringLiteral("Totale imposta"));
  lega(F::TotFattura, lblTotFattura, QStringLiteral("Totale fattura"));
  // Of the summary, only the person's entries are stored: the three esigibilità choices and the
  // references. The computed brown cells are not bound here.
  for (int r = 0; r < 3; ++r) lega(F::RepEsigibilita01 + r, RepEsigibilita[std::size_t(r)]);
  for (int r = 0; r < 3; ++r) lega(F::RepRife01 + r, RepRifeAliquota[std::size_t(r)]);
  for (int k = 0; k < 21; ++k) lega(F::RepRife00N1 + k, RepRifeNatura[std::size_t(k)]);
  // The six attachment fields must be consecutive from F::File01, files first and descriptions
  // after, matching the labels' order.
  int i = F::File01;
  for (QLabel *label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
    lega(i++, label);

  // Each flag ties a source control to its record field (si) and, if it has a partner, to the
  // partner's field (opposto). Saldata has no partner, so both indexes name the same field. Only
  // the issuer's pair reads the partner from its own stored field.
  bandiere_ = {
      {F::FlagDenominazioneDitta, F::FlagCognomeDitta, optDenominazioneDitta, optCognomeDitta,
       LetturaPartner::Propria},
      {F::FlagDenominazioneCliente, F::FlagCognomeCliente, chkDenominazioneCliente, chkCognomeCliente},
      {F::FlagCodiceDest, F::FlagPecDest, chkCodiceDest, chkPecDest},
      {F::FlagSaldata, F::FlagSaldata, chkSaldata, nullptr},
  };
}

void TfrmFattureXML::annullaControllo() {
  // Disabling the button and dropping the checked data go together, so stale checked data never
  // stays behind a disabled button.
  btnCreaXML->setEnabled(false);
  datiControllati_.reset();
}

// Must run after legaCampi, because it walks the bound controls and bandiere_.
void TfrmFattureXML::disabilitaCreaXmlAlleModifiche() {
  const auto disable = [this] { annullaControllo(); };
  const auto watch = [&](QWidget *control) {
    // A combo is watched through its inner edit. Bound labels are neither Edit nor ComboEdit, so
    // computed values written to them do not count as edits.
    if (auto *combo = qobject_cast<ComboEdit *>(control)) control = combo->edit();
    if (auto *edit = qobject_cast<Edit *>(control)) connect(edit, &QLineEdit::textChanged, this, disable);
  };
  perOgniCampo([&](int, QWidget *control) { watch(control); });
  // Toggling either box of a pair, or Saldata, invalidates the check as well.
  for (const Bandiera &bandiera : bandiere_)
    for (QAbstractButton *button : {bandiera.source, bandiera.partner})
      if (button) connect(button, &QAbstractButton::toggled, this, disable);
  // The transmitter is no part of the invoice kept: "Crea file XML" checks it again.
  for (Edit *trasmittente : {txtCodFiscTra, txtProgressivo})
    connect(trasmittente, &QLineEdit::textChanged, this, [this] { btnCreaXML->setEnabled(false); });
}

void TfrmFattureXML::riempiAltriCampi(RecordBuffer &record) const {
  for (const Bandiera &bandiera : bandiere_) {
    const bool checked = bandiera.source->isChecked();
    // The partner's field is written as the opposite of the source, not read from the partner
    // control. For Saldata, with no partner, only the field si is written.
    if (bandiera.partner) record.ScriviCampo(FatturaFields::Layout[bandiera.opposto], SiNo(!checked));
    record.ScriviCampo(FatturaFields::Layout[bandiera.si], SiNo(checked));
  }
}

void TfrmFattureXML::CaricaRecord(const TFattura &record, Richiamo richiamo) {
  // A load from a list is treated apart: it keeps some issuer fields and reads every partner from
  // its own field.
  const bool daElenco = richiamo == Richiamo::DaElenco;
  // From a list, the issuer's contact and register data stay those the editor shows (as
  // a rule, the settings' own).
  caricaCampi(record, [daElenco](int campo) {
    // The predicate names the fields to leave untouched, the issuer's record fields from ProvDitta
    // to StatoLiquidazioneDitta, but only for loads from a list.
    return daElenco && campo >= F::ProvDitta && campo <= F::StatoLiquidazioneDitta;
  });
  mostraBandiere(record, richiamo);
}

void TfrmFattureXML::mostraBandiere(const RecordBuffer &record, Richiamo richiamo) {
  const auto letto = [&record](F::Campo campo) { return record.LeggiCampo(FatturaFields::Layout[campo]); };
  // Each control is checked by a stored "Sì" and left clear by anything else. A partner
  // that does not read its own field is the opposite of a stored "No" in the first. The
  // issuer's radio buttons are applied in record order, so two stored "Sì" leave the
  // second chosen.
  for (const Bandiera &bandiera : bandiere_) {
    const QString stored = letto(bandiera.si);
    // Example for a non-issuer pair opened from the archive: a stored "Sì" checks the source and
    // leaves the partner clear. A stored "No" clears the source and checks the partner. An empty
    // value clears both, since it is neither.
    Imposta(bandiera.source, stored == SiNo(true));
    if (!bandiera.partner) continue;
    const bool propria = bandiera.lettura == LetturaPartner::Propria || richiamo == Richiamo::DaElenco;
    Imposta(bandiera.partner, propria ? letto(bandiera.opposto) == SiNo(true) : stored == SiNo(false));
  }
  // A freshly loaded invoice starts unchecked, so "Crea file XML" waits for a new check.
  annullaControllo();
}

// --- sections and pages -----------------------------------------------------------------

void TfrmFattureXML::mostraSezione(int n) {
  // The field being left commits first, with its exit rules, while its panel is still visible.
  LasciaCampoNascosto(*this, panSezione, panSezione[std::size_t(n - 1)]);
  // Each tab shows its red image when current and its blue one otherwise, and only the current
  // section's panel is visible.
  for (int i = 0; i < Sezioni; ++i) btnSezioneRed[std::size_t(i)]->setVisible(i + 1 == n);
  for (int i = 0; i < Sezioni; ++i) btnSezioneBlu[std::size_t(i)]->setVisible(i + 1 != n);
  for (int i = 0; i < Sezioni; ++i) panSezione[std::size_t(i)]->setVisible(i + 1 == n);
}

void TfrmFattureXML::mostraPaginaLinee(int p) {
  LasciaCampoNascosto(*this, panLinee, panLinee[std::size_t(p - 1)]);
  for (int i = 0; i < Pagine; ++i) panLinee[std::size_t(i)]->setVisible(i + 1 == p);
  // Back is off on the first page and forward on the last, so the click handlers never leave the
  // page range.
  btnIndietro->setEnabled(p > 1);
  btnAvanti->setEnabled(p < Pagine);
  const int first = (p - 1) * LineePerPagina + 1;
  // Example: page 2 with pages of N lines reads from N + 1 to 2N.
  lblScorri->setText(QStringLiteral("-----  Linee da %1 a %2  -----").arg(first).arg(first + LineePerPagina - 1));
}

void TfrmFattureXML::mostraCampoLinea(int n, QWidget *field) {
  mostraSezione(3);
  // Integer division picks the line's page: line LineePerPagina + 1 is the first line of page 2.
  mostraPaginaLinee((n - 1) / LineePerPagina + 1);
  field->setFocus();
}

void TfrmFattureXML::svuotaRiepilogo(RiepilogoIva::Modo modo) {
  // A default-built Celle writes empty texts into every summary cell.
  scriviRiepilogo(RiepilogoIva::Celle{}, modo);
  annullaControllo();
}

void TfrmFattureXML::scriviRiepilogo(const RiepilogoIva::Celle &celle, RiepilogoIva::Modo modo) {
  // The imponibile and imposta totals change only in Riepilogo mode; the document total and the
  // rate and nature cells are rewritten in every mode.
  if (modo == RiepilogoIva::Modo::Riepilogo) {
    txtTotImponibile->setText(celle.totImponibile);
    txtTotImposta->setText(celle.totImposta);
  }
  txtTotDocumento->setText(celle.totDocumento);
  for (std::size_t r = 0; r < 3; ++r) {
    repIva[r]->setText(celle.iva[r]);
    repImponibileAliquota[r]->setText(celle.imponibile[r]);
    repImpostaAliquota[r]->setText(celle.imposta[r]);
  }
  for (std::size_t k = 0; k < repImponibileNatura.size(); ++k) repImponibileNatura[k]->setText(celle.natura[k]);
}

std::optional<DatiFattura> TfrmFattureXML::ricalcolaRiepilogo(RiepilogoIva::Modo modo) {
  // The old figures are cleared and the blinking stops, leaving the icon shown steadily during the
  // calculation.
  svuotaRiepilogo(modo);
  Timer1->stop();
  icoControlloDati->setVisible(true);
  // No data means the line totals failed; CalcolaLineeOAvvisa has already warned and shown the
  // field.
  std::optional<DatiFattura> dati = fatturaCalcolata();
  if (!dati) return std::nullopt;
  const std::optional<RiepilogoIva::Arresto> arresto = RiepilogoIva::Calcola(*dati, modo);
  // The cells are written even when the calculation stops, so the person sees how far it got.
  scriviRiepilogo(dati->riepilogo, modo);
  // The destination code field takes the value held in the data once the calculation has run.
  txtCodiceDest->setText(dati->campi[F::CodiceDest]);
  // Data come back only when nothing stopped the calculation; a stop is shown and yields no data.
  if (!arresto) return dati;
  mostraArresto(*arresto);
  return std::nullopt;
}

void TfrmFattureXML::mostraArresto(const RiepilogoIva::Arresto &arresto) {
  // An unexpected stop shows only its message. A regular one also takes the person to the
  // offending control, in its section and line.
  if (arresto.imprevisto) return msg::plain(arresto.messaggio);
  msg::warning(arresto.messaggio);
  MostraCampoErrato(controlloDi(arresto.voce), arresto.sezione, arresto.linea);
}

// Entering a section from its tab: what the section prepares, then the focus. Only the
// summary keeps the check icon blinking.
void TfrmFattureXML::entraSezione(int n) {
  if (n == 4) {
    // The summary is cleared on entry, so figures shown there always come from a calculation run
    // after the person entered. The blinking icon then asks for that run.
    svuotaRiepilogo();
    mostraSezione(4);
    Timer1->start();
    btnRiepilogo->setFocus();
    // Returning here skips the Timer1->stop below, which keeps the icon blinking in this section
    // only.
    return;
  }
  mostraSezione(n);
  switch (n) {
    case 1: txtDenominazioneDitta->setFocus(); break;
    case 2: txtDenominazioneCliente->setFocus(); break;
    case 3:
      // The rate lists are rebuilt on entry, so they reflect the rates currently held in the three
      // rate labels.
      RiempiAliquote();
      mostraPaginaLinee(1);
      linea(1).txtQuant->setFocus();
      break;
    case 5:
      // The transmitter data are proposed from the issuer's fiscal code and the last five
      // characters of the invoice number. Writing them triggers their watchers, and
      // annullaControllo also drops any earlier checked data.
      txtCodFiscTra->setText(Trim(txtCodFiscDitta->text()));
      txtProgressivo->setText(UltimiCaratteri(Trim(txtNumero->text()), 5));
      annullaControllo();
      btnControlloDati->setFocus();
      break;
    case 6: txtCausale->setFocus(); break;
  }
  Timer1->stop();
}

void TfrmFattureXML::Timer1Timer() { icoControlloDati->setVisible(!icoControlloDati->isVisible()); }

void TfrmFattureXML::btnAvantiClick() {
  // Only pages 1 to Pagine - 1 can move forward. On the last page no visible page matches and
  // nothing happens, as the button is disabled there anyway.
  for (int p = 1; p < Pagine; ++p)
    if (panLinee[std::size_t(p - 1)]->isVisible()) return mostraPrimaLineaDi(p + 1);
}

void TfrmFattureXML::btnIndietroClick() {
  // Page 1 is left out of the loop, so going back from the first page does nothing.
  for (int p = 2; p <= Pagine; ++p)
    if (panLinee[std::size_t(p - 1)]->isVisible()) return mostraPrimaLineaDi(p - 1);
}

void TfrmFattureXML::mostraPrimaLineaDi(int p) {
  mostraPaginaLinee(p);
  // The focus goes to the quantity of the page's first line: on page p that is line (p - 1) *
  // LineePerPagina + 1.
  linea((p - 1) * LineePerPagina + 1).txtQuant->setFocus();
}

// Opens the tax portal in the browser, or warns if it cannot be opened.
void TfrmFattureXML::btnVisualizzaXMLClick() { TMisc::OpenOrWarn(kPortaleFatture); }

void TfrmFattureXML::btnFocusClick() { txtNumero->setText(Trim(txtNumero->text())); }

// --- blank invoice and rates -----------------------------------------------------------

void TfrmFattureXML::RiempiAliquote() {
  // Every line's rate list is built from the same three rates, as offered by AliquoteOfferte.
  for (const Linea &l : linee_)
    l.txtPercIva->setItems(AliquoteOfferte({memIva01->text(), memIva02->text(), memIva03->text()}));
}

void TfrmFattureXML::AzzeraScheda() {
  // The issuer's fields are not touched, so the data loaded from the settings carry over to the
  // new invoice. The fiscal regime falls back to RF01 only when left blank.
  txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
  txtDivisa->setText(QStringLiteral("EUR - Euro"));
  txtNumero->setText(QString());
  txtData->setText(QString());
  chkSaldata->setChecked(false);
  if (Trim(txtRegimeFiscaleDitta->text()).isEmpty()) txtRegimeFiscaleDitta->setText(QStringLiteral("RF01 - Regime Ordinario"));

  // Customer, other data, lines, stored summary parts and attachments: every stored
  // field after the issuer's is emptied, but for the defaults below.
  perOgniCampo([](int campo, QWidget *control) {
    if (campo >= F::DenominazioneCliente) scriviIn(control, QString());
  });
  // The defaults set at construction are restored after the blanking above has emptied them.
  txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
  txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
  chkDenominazioneCliente->setChecked(true);
  chkCognomeCliente->setChecked(false);
  chkPecDest->setChecked(true);
  chkCodiceDest->setChecked(false);
  // The line totals are cleared through the shared totals object.
  totali().svuota();

  // An empty position marks the invoice as not yet saved; cmdStampaClick refuses to print in that
  // state.
  lblPosizione->setText(QString());
  mostraSezione(1);
  Timer1->stop();
  annullaControllo();
  txtDenominazioneDitta->setFocus();
}

// --- settings --------------------------------------------------------------------------

void TfrmFattureXML::FormShow() {
  // Keys missing from the file read as empty text, so on a first run the issuer's fields start
  // blank.
  IniFile ini(ProgramFolder::file(kFileImpostazioni));
  for (const Chiave &chiave : chiaviDitta_)
    chiave.control->setText(ini.ReadString(kSezioneDitta, QString::fromLatin1(chiave.key), QString()));
  // Only "Affermativo", after trimming, chooses the company name; anything else, a missing key
  // included, chooses surname and name.
  const bool perDenominazione =
      Trim(ini.ReadString(kSezioneDitta, QStringLiteral("Inserimento Xml"), QString())) == QLatin1String("Affermativo");
  Imposta(optDenominazioneDitta, perDenominazione);
  Imposta(optCognomeDitta, !perDenominazione);
  const AliquoteLette lette = LeggiAliquote(ini);
  memIva01->setText(lette.aliquote[0]);
  memIva02->setText(lette.aliquote[1]);
  memIva03->setText(lette.aliquote[2]);
  // The rates are loaded and the lists rebuilt before AzzeraScheda. Any discarded rate is reported
  // only after the form has been blanked.
  RiempiAliquote();
  AzzeraScheda();
  if (lette.scartate > 0) msg::warning(kAliquoteScartate);
}

void TfrmFattureXML::FormClose() {
  // Values are trimmed before saving, and the XML name choice is stored as "Affermativo" or
  // "Negativo", the pair FormShow reads.
  std::vector<std::pair<QString, QString>> valori;
  for (const Chiave &chiave : chiaviDitta_)
    valori.emplace_back(QString::fromLatin1(chiave.key), Trim(chiave.control->text()));
  valori.emplace_back(QStringLiteral("Inserimento Xml"), optDenominazioneDitta->isChecked()
                                                             ? QStringLiteral("Affermativo")
                                                             : QStringLiteral("Negativo"));
  ChiudiSalvandoImpostazioni(kFileImpostazioni, kSezioneDitta, valori, kImpostazioniNonSalvate.arg(kFileImpostazioni));
}

// --- totals, checks, save, new -----------------------------------------------------------

bool TfrmFattureXML::btnCalcolaTotFatturaClick() {
  std::vector<ControlliLinea> linee;
  for (const Linea &l : linee_) linee.push_back(l.controlli());
  // The callback lets the line check take the person to the faulty cell, through its section and
  // page.
  return CalcolaLineeOAvvisa(linee, totali(), [this](int n, QWidget *campo) { mostraCampoLinea(n, campo); });
}

std::optional<DatiFattura> TfrmFattureXML::fatturaCalcolata() {
  // Nothing is read unless every line computed; failure returns no data after the warning.
  if (!btnCalcolaTotFatturaClick()) return std::nullopt;
  DatiFattura dati = leggiDati();
  // When the summary yields totals, they are written both to the visible labels and to the data's
  // fields, so labels and data agree. Otherwise the data keep whatever leggiDati read.
  if (const std::optional<RiepilogoIva::Totali> totali = RiepilogoIva::TotaliDaRiepilogo(dati)) {
    const std::tuple<QLabel *, F::Campo, QString> scritti[] = {{lblAllImponibile, F::AllImponibile, totali->imponibile},
                                                               {lblAllImposta, F::AllImposta, totali->imposta},
                                                               {lblTotFattura, F::TotFattura, totali->totale}};
    for (const auto &[label, campo, testo] : scritti) {
      label->setText(testo);
      dati.campi[std::size_t(campo)] = testo;
    }
  }
  return dati;
}

void TfrmFattureXML::impostaObbligatori() {
  const auto avviso = [](const char *testo) { return QString::fromUtf8(testo); };
  // Besides the header's core fields and both names, only the first line must be filled: quantity,
  // description and unit price.
  setObbligatori({
      {txtTipoDocumento, avviso("Attenzione: è obbligatorio indicare la tipologia di documento.")},
      {txtNumero, avviso("Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento.")},
      {txtData, avviso("Attenzione: è obbligatorio indicare la data di emissione del documento.")},
      {txtDenominazioneDitta,
       avviso("Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.\n\r\n\rSe tale denominazione "
              "non esiste, ripetere il cognome e nome del titolare nello stesso campo.")},
      {txtDenominazioneCliente,
       avviso("Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.\n\r\n\rSe tale denominazione "
              "non esiste, ripetere il cognome e nome del cliente nello stesso campo.")},
      {linea(1).txtQuant, avviso("Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa "
                                 "ai beni e servizi forniti.")},
      {linea(1).txtDescBene, avviso("Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea "
                                    "relativa ai beni e servizi forniti.")},
      {linea(1).txtPrezzoUni, avviso("Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                                     "relativa ai beni e servizi forniti.")},
  });
}

// The field's section, and its page of lines.
void TfrmFattureXML::vaiAlCampo(QWidget *control) {
  // The loops do not stop at a match. The control's section is shown first and then its page of
  // lines, so a line field gets both.
  for (int i = 0; i < Sezioni; ++i)
    if (panSezione[std::size_t(i)]->isAncestorOf(control)) mostraSezione(i + 1);
  for (int p = 0; p < Pagine; ++p)
    if (panLinee[std::size_t(p)]->isAncestorOf(control)) mostraPaginaLinee(p + 1);
  control->setFocus();
}

void TfrmFattureXML::cmdNuovoClick() {
  // The start is checked before anything is blanked.
  TArchivio file = archivio();
  // The next number is proposed from the archive before anything is blanked, so a failing check
  // leaves the current invoice as it was.
  const Numerazione::Proposta proposta = Numerazione::ProssimoNumero(Numerazione::Fatture(), "fatture", file);
  if (!Numerazione::Pronta(proposta, lblInizio, kInizioNonValido)) return;

  AzzeraScheda();
  // The number is padded to five digits by keeping the last five characters. Example: 42 gives
  // "0000042", then "00042"; 123456 gives "23456".
  txtNumero->setText(UltimiCaratteri(QStringLiteral("00000") + QString::number(proposta.numero), 5));
  txtData->setText(FormatDate(Clock::today()));
  txtDenominazioneDitta->setFocus();
}

void TfrmFattureXML::cmdStampaClick() {
  // The field being edited is committed first, so its typed text counts in the checks below.
  commitFocusedField();
  // An empty position means the invoice has not been saved, and only a saved invoice can be
  // printed.
  if (Trim(lblPosizione->text()).isEmpty()) {
    msg::warning(QString::fromUtf8(
        "Attenzione: è obbligatorio salvare la fattura in archivio prima di procedere alla stampa."));
    txtNumero->setFocus();
    return;
  }
  // Required fields are checked before the totals are computed; either failure stops printing.
  if (!obbligatoriCompilati() || !calcolaTotali()) return;
  apriDialogo(QStringLiteral("cmdStampa"));
}

// Opens the numbering dialog through the opener table, with the tag "fatture".
void TfrmFattureXML::cmdNumerazioneClick() { apriDialogo(QStringLiteral("cmdNumerazione")); }
