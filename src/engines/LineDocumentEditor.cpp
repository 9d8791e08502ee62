/*
 * Builds a header-and-lines document editor from its FamigliaDocumento table. The constructor lays
 * out the command bar, the header fields, the pages of goods lines, their entry rules and hints,
 * then connects every button and collects the required fields. Header fields live in testata_,
 * each paired with its table row, so campo(), the rules, the blanking and the settings code all
 * walk that one list. Controls are bound with lega in creation order: header fields in table
 * order, then line fields column by column, then the three totals. FormShow fills the seller
 * fields and the rates before blanking the document, FormClose writes the seller fields back, and
 * saving and both page prints first need btnCalcolaTotFatturaClick to succeed.
 */
#include "engines/LineDocumentEditor.h"

#include <QApplication>
#include <QResizeEvent>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/IniFile.h"
#include "common/Prezzi.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "common/TotaliDocumento.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "engines/TabelleEditor.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RegoleLinea.h"
#include "ui/Services.h"
#include "ui/SfondoCampo.h"

namespace {
using Dove = FamigliaDocumento::Dove;
using Regola = FamigliaDocumento::Regola;

// The total's text before any calculation, shown by lblTotFattura when the lines are built.
const QString kNonCalcolato = QStringLiteral("---");
// The text of every field of the documents, and the colour of what they compute.
QFont CarattereCampi() { return designFont("Verdana", 12, true); }
// Sets both WindowText and Text so the same call colours a label (line number) and an edit
// (computed amount).
void ColoraTesto(QWidget *control, const QColor &colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  control->setPalette(palette);
}
// The brown of the line numbers, the computed line amounts and the total.
const QColor kMarrone(0xA5, 0x2A, 0x2A);
// The blank amount: header amount fields and the three hidden rates start with it.
const QString kZero = QStringLiteral("0,00");
const QString kSezioneVenditore = QStringLiteral("Dati Venditore");
// %1 is the numbering start as written in the settings; Numerazione::Pronta shows it when New
// cannot propose a number.
const QString kInizioNonValido = QString::fromUtf8(
    "Attenzione: l'inizio della numerazione indicato nelle impostazioni (\"%1\") non è un numero intero.\n\r\n\r"
    "Correggerlo con il pulsante della numerazione prima di creare un nuovo documento.");
// %1 is the settings file's name, filled in FormClose.
const QString kImpostazioniNonSalvate = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare i dati del venditore nel file delle impostazioni \"%1\".\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}  // namespace

// Order matters: creaBarra and the line and header builders create the controls that the
// connections below use, and impostaRegole walks testata_, which creaTestata fills.
LineDocumentEditor::LineDocumentEditor(FamigliaDocumento famiglia, QWidget *owner)
    : BrowseEditor(famiglia.archivio, owner), famiglia_(std::move(famiglia)) {
  setCaption(famiglia_.caption);
  setClientSize(1016, 713, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  // A fixed 995x692 panel holding everything; resizeEvent keeps it centred in the maximised
  // window.
  panContainer_ = place(new QWidget(this), "panContainer", QRect(10, 10, 995, 692));
  creaBarra(panContainer_);

  panIntestazione = place(new QWidget(panContainer_), "panIntestazione", QRect(16, 80, 962, 60));
  btnCondizioni = place(new Button(famiglia_.sezioneCondizioni, panContainer_), "btnCondizioni",
                        QRect(20, 146, 200, 26));
  btnBeni = place(new Button(QStringLiteral("Beni e servizi"), panContainer_), "btnBeni", QRect(226, 146, 200, 26));
  // The customer section and the goods section share one rectangle; mostraSezione keeps exactly
  // one of them visible.
  panCondizioni = place(new QWidget(panContainer_), "panCondizioni", QRect(16, 178, 962, 456));
  panBeni = place(new QWidget(panContainer_), "panBeni", QRect(16, 178, 962, 456));
  // The hint line's bar is no background: the pointer over it leaves the hint as it is.
  setHintBackground(placeShape(panContainer_, "shpInfo", QRect(16, 642, 962, 32), QColor(0xFF3030DD)), false);
  // The hint line shows the family's resting text until the pointer is over a control that has a
  // hint.
  panInfo = placeLabel(panContainer_, "panInfo", famiglia_.pronto, QRect(22, 648, 940, 20), designFont("Tahoma", 12),
                       Qt::white);
  setHintLine(panInfo);
  // A hidden state label starting at "1", handed to Numerazione::Pronta when New checks that a
  // number is ready.
  lblInizio = stateLabel(panContainer_, "lblInizio");
  lblInizio->setText(QStringLiteral("1"));

  creaTestata();
  creaLinee();
  impostaRegole();
  impostaSuggerimenti();

  connect(cmdNuovo, &QAbstractButton::clicked, this, &LineDocumentEditor::cmdNuovoClick);
  connect(cmdSalva, &QAbstractButton::clicked, this, &BrowseEditor::cmdSalvaClick);
  connect(cmdNumerazione, &QAbstractButton::clicked, this, &LineDocumentEditor::cmdNumerazioneClick);
  connect(cmdEsci, &QAbstractButton::clicked, this, &Form::close);
  // Each opener captures its own object name, which apriDialogo looks up in famiglia_.aperture.
  for (PictureButton *apre : {cmdTrova, cmdEsporta, cmdGuida, btnLogo}) {
    const QString nome = apre->objectName();
    connect(apre, &QAbstractButton::clicked, this, [this, nome] { apriDialogo(nome); });
  }
  // A page prints the document as the save would store it: computed first, nothing
  // printed when a value is no number.
  for (PictureButton *stampa : {cmdStampaFronte, cmdStampaRetro}) {
    const QString nome = stampa->objectName();
    connect(stampa, &QAbstractButton::clicked, this, [this, nome] {
      // Commits the value still being typed, so it takes part in the computation that decides
      // whether the page prints.
      commitFocusedField();
      if (btnCalcolaTotFatturaClick()) apriDialogo(nome);
    });
  }
  connect(btnCondizioni, &QAbstractButton::clicked, this, &LineDocumentEditor::btnCondizioniClick);
  connect(btnBeni, &QAbstractButton::clicked, this, &LineDocumentEditor::btnBeniClick);
  connect(btnAvanti, &QAbstractButton::clicked, this, &LineDocumentEditor::btnAvantiClick);
  connect(btnIndietro, &QAbstractButton::clicked, this, &LineDocumentEditor::btnIndietroClick);
  connect(btnCalcolaTotFattura, &QAbstractButton::clicked, this, [this] { btnCalcolaTotFatturaClick(); });
  // A required name with no control of that name is skipped silently, since findChild returns null
  // for it.
  std::vector<CampoRichiesto> obbligatori;
  for (const FamigliaDocumento::Obbligatorio &riga : famiglia_.obbligatori) {
    if (QWidget *control = findChild<QWidget *>(QString::fromLatin1(riga.nome)))
      obbligatori.push_back({control, QString::fromUtf8(riga.messaggio)});
  }
  setObbligatori(std::move(obbligatori));
  // The editor opens on the customer section.
  mostraSezione(Dove::Condizioni);
}

void LineDocumentEditor::creaBarra(QWidget *parent) {
  // Six white groups along the top edge, left to right: new, save, find | front print |
  // back print | the arrows round the position | export, numbering | help, exit.
  const QSize icona(37, 39), stampa(124, 32);
  int x = 16;
  // Draws a 57-pixel white group at x, returns the x 4 pixels inside it and moves x past it plus a
  // 44-pixel gap; the first group spans 16..143, so the next starts at 187.
  const auto gruppo = [&](const char *name, int width) {
    placeShape(parent, name, QRect(x, 16, width, 57), Qt::white);
    const int inside = x + 4;
    x += width + 44;
    return inside;
  };
  const auto comando = [&](const char *name, const char *symbol, int at) {
    return place(new PictureButton(parent, Pictures::emblem(QString::fromUtf8(symbol), Pictures::kBlue, icona)), name,
                 QRect(QPoint(at, 26), icona));
  };
  const auto stampaPagina = [&](const char *name, const char *caption, int at) {
    return place(new PictureButton(parent, Pictures::caption(QString::fromUtf8(caption), Pictures::kBlue, stampa)), name,
                 QRect(QPoint(at, 28), stampa));
  };
  // Icons sit 41 pixels apart (37 wide plus 4): new at 20, save at 61, find at 102.
  int at = gruppo("shpPulsanti01", 127);
  cmdNuovo = comando("cmdNuovo", "+", at);
  cmdSalva = comando("cmdSalva", "S", at + 41);
  cmdTrova = comando("cmdTrova", "?", at + 82);
  cmdStampaFronte = stampaPagina("cmdStampaFronte", "Stampa fronte", gruppo("shpPulsanti02", 132));
  cmdStampaRetro = stampaPagina("cmdStampaRetro", "Stampa retro", gruppo("shpPulsanti03", 132));
  // The print groups take 187 and 363, so the arrows' group starts at 539, with the arrows from
  // 543.
  addFrecce(parent, QPoint(gruppo("shpPulsanti04", 178), 30), {QString(), QString(), QString(), QString()});
  at = gruppo("shpPulsanti05", 86);
  cmdEsporta = comando("cmdEsporta", "XL", at);
  cmdNumerazione = comando("cmdNumerazione", "N.", at + 41);
  at = gruppo("shpPulsanti06", 86);
  cmdGuida = comando("cmdGuida", "i", at);
  cmdEsci = comando("cmdEsci", "X", at + 41);
}

// The header fields flow left to right in their panel, a caption above each, and are bound
// to the record in table order (the record's order).
void LineDocumentEditor::creaTestata() {
  // One flow cursor per panel: header-strip and customer fields wrap independently.
  struct Flusso {
    QWidget *panel;
    int x = 4, y = 20;
  } intestazione{panIntestazione}, condizioni{panCondizioni};
  const QSize piccolo(22, 22);
  for (const FamigliaDocumento::CampoTestata &riga : famiglia_.testata) {
    Flusso &f = riga.dove == Dove::Intestazione ? intestazione : condizioni;
    // The room a field takes includes its button; a 100-pixel field with a button takes 100 + 3 +
    // 22 = 125.
    const int larghezza = riga.larghezza + (riga.pulsante ? 3 + piccolo.width() : 0);
    // Wraps to a new row 46 pixels lower when the field would pass the panel's right edge less 4;
    // in the 962-wide panel a 125-wide field at x 850 ends at 975 > 958 and wraps.
    if (f.x + larghezza > f.panel->width() - 4) f = {f.panel, 4, f.y + 46};
    // The box holds only the field; its button goes just right of it.
    const QRect box(f.x, f.y, riga.larghezza, 24);
    // The caption sits 18 pixels above the box and spans the field and its button.
    placeLabel(f.panel, "", QString::fromUtf8(riga.etichetta), QRect(box.x(), box.y() - 18, larghezza, 16),
               designFont("Tahoma", 10));
    const bool importo = riga.regola == Regola::Importo, data = riga.regola == Regola::Data;
    Edit *edit = placeEdit(f.panel, riga.nome, box, data,
                            importo ? Qt::AlignRight : data ? Qt::AlignHCenter : Qt::AlignLeft);
    edit->setFont(CarattereCampi());
    // Amount fields start at "0,00", the same text AzzeraScheda gives them.
    if (importo) edit->setText(kZero);
    if (riga.pulsante) {
      // A check button ("btn...") shows a tick, a pick button ("imp...") an ellipsis.
      const QString simbolo = QLatin1String(riga.pulsante).startsWith(QLatin1String("btn")) ? QStringLiteral("✓")
                                                                                            : QStringLiteral("…");
      const QString nome = QString::fromLatin1(riga.pulsante);
      auto *button = place(new PictureButton(f.panel, Pictures::emblem(simbolo, Pictures::kBlue, piccolo)),
                           riga.pulsante, QRect(QPoint(box.right() + 4, box.y() + 1), piccolo));
      connect(button, &QAbstractButton::clicked, this, [this, nome] { apriDialogo(nome); });
    }
    // The next field starts 8 pixels after this one's room.
    f.x += larghezza + 8;
    // Keeps a pointer into famiglia_.testata, so that vector must stay unchanged while the editor
    // lives.
    testata_.push_back({&riga, edit});
    // The field's name in messages is its caption without colons, trimmed: "Cognome:" gives
    // "Cognome".
    lega(riga.campo, edit, QString::fromUtf8(riga.etichetta).remove(u':').trimmed());
  }
  const QSize logo(64, 34);
  // The logo button is right-aligned in the header strip: 962 - 64 - 4 = 894.
  btnLogo = place(new PictureButton(panIntestazione, Pictures::caption(QStringLiteral("Logo"), Pictures::kBlue, logo)),
                  "btnLogo", QRect(QPoint(panIntestazione->width() - logo.width() - 4, 13), logo));
}

PictureButton *LineDocumentEditor::pulsante(const QString &nome) const {
  return findChild<PictureButton *>(nome);
}

// A linear search of testata_ by the row's control name; any other name, line fields included,
// gives null.
Edit *LineDocumentEditor::campo(const QString &nome) const {
  for (const auto &[riga, edit] : testata_)
    if (nome == QLatin1String(riga->nome)) return edit;
  return nullptr;
}

void LineDocumentEditor::creaLinee() {
  // With 50 lines at 10 per page there are 5 pages; the lines of page 3 are numbered from 21.
  for (int page = 1; page <= pagine(); ++page) {
    auto *panel = place(new QWidget(panBeni), NomeNumerato("panLinee", page).constData(), QRect(8, 8, 940, 370));
    panLinee.push_back(panel);
    CreaPaginaLinee(panel, (page - 1) * famiglia_.lineePerPagina + 1, famiglia_.lineePerPagina, linee_);
  }
  // Every field of a line in the fields' type; the line's number and its computed amounts brown.
  for (const Linea &l : linee_) {
    for (QWidget *field : std::initializer_list<QWidget *>{l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto,
                                                           l.txtImponibile, l.txtPercIva, l.txtEsenz, l.txtPrezzoTot})
      field->setFont(CarattereCampi());
    for (QWidget *computed : std::initializer_list<QWidget *>{l.lblRiga, l.txtImponibile, l.txtPrezzoTot})
      ColoraTesto(computed, kMarrone);
  }
  btnIndietro = place(new Button(QStringLiteral("<< Indietro"), panBeni), "btnIndietro", QRect(20, 400, 120, 30));
  lblScorri = placeLabel(panBeni, "lblScorri", QString(), QRect(150, 400, 240, 30), designFont("Verdana", 11, true),
                         QColor(0x80, 0x80, 0x80));
  lblScorri->setAlignment(Qt::AlignCenter);
  btnAvanti = place(new Button(QStringLiteral("Avanti >>"), panBeni), "btnAvanti", QRect(400, 400, 120, 30));
  btnCalcolaTotFattura = place(new Button(QStringLiteral("Calcola Totale >>"), panBeni), "btnCalcolaTotFattura",
                               QRect(560, 400, 200, 30));
  lblTotFattura = placeLabel(panBeni, "lblTotFattura", kNonCalcolato, QRect(770, 400, 160, 30),
                             designFont("Verdana", 14, true), kMarrone);
  lblTotFattura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Hidden labels holding the totals and the three rates, bound to the record like the visible
  // fields.
  lblAllImponibile = stateLabel(panBeni, "lblAllImponibile");
  lblAllImposta = stateLabel(panBeni, "lblAllImposta");
  memIva01 = stateLabel(panBeni, "memIva01");
  memIva02 = stateLabel(panBeni, "memIva02");
  memIva03 = stateLabel(panBeni, "memIva03");
  // The rates read "0,00" until FormShow fills them from the settings.
  for (QLabel *rate : {memIva01, memIva02, memIva03}) rate->setText(kZero);

  // Bound column by column, as stored: each rate is written before its nature and total.
  for (int colonna = 0; colonna < 8; ++colonna)
    for (int n = 1; n <= famiglia_.linee; ++n) {
      const Linea &l = linea(n);
      QWidget *const controlli[8] = {l.txtQuant,      l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto,
                                     l.txtImponibile, l.txtPercIva,  l.txtEsenz,     l.txtPrezzoTot};
      lega(famiglia_.primaLinea + colonna * famiglia_.linee + n - 1, controlli[colonna], DidascaliaLinea(colonna, n));
    }
  // The totals are bound last, after every line column, so loading a record fills them last.
  lega(famiglia_.totali[0], lblAllImponibile, QStringLiteral("Totale imponibile"));
  lega(famiglia_.totali[1], lblAllImposta, QStringLiteral("Totale imposta"));
  lega(famiglia_.totali[2], lblTotFattura, QStringLiteral("Totale"));
  mostraPaginaLinee(1);
}

void LineDocumentEditor::impostaRegole() {
  // No header field has an Enter successor: Enter moves nowhere in this editor.
  for (const auto &[riga, edit] : testata_) {
    // A header field's capacity is its record field's; at() throws if the table names a field the
    // archive lacks.
    const int capacita = tipoArchivio().fields.at(std::size_t(riga->campo)).capacity;
    switch (riga->regola) {
      case Regola::Testo: configureFieldRules({{edit, capacita}}); break;
      case Regola::Codice:
        configureFieldRules({{edit, capacita, KeyFilter::Codici, CaseRule::MaiuscoloCodice}});
        break;
      case Regola::Importo:
        configureFieldRules({{edit, capacita, KeyFilter::Importi, CaseRule::None, CaseTiming::AfterTypedChange, false,
                              nullptr, FixUpImporto(4, kZero, kZero)}});
        break;
      case Regola::Data: {
        // Every key but Backspace and Delete, the side arrows too, opens the date picker.
        configureFieldRules({{edit, capacita, KeyFilter::SelezionePicker}});
        const QString apre = QString::fromLatin1(riga->pulsante);
        // The picker opens the row named by the field's button, so a date row carries its button's
        // name.
        edit->setPicker([this, apre] { apriDialogo(apre); }, true);
        break;
      }
    }
    // Applied to every header field after its rule, whatever the rule.
    EvidenziaSfondo(edit);
  }
  for (const Linea &l : linee_) {
    // The names carry the line's two digits, so each line's nature field and article button open
    // their own line's row.
    const QString natura = l.txtEsenz->objectName(), articolo = l.impLinea->objectName();
    ImpostaRegoleLinea(l.controlli(), totali(), [this, natura] { apriDialogo(natura); });
    connect(l.impLinea, &QAbstractButton::clicked, this, [this, articolo] { apriDialogo(articolo); });
  }
}

// The hints of the family's table; a line's control without its two digits names it on
// every line.
void LineDocumentEditor::impostaSuggerimenti() { ImpostaSuggerimenti(*this, famiglia_.suggerimenti, famiglia_.linee); }

void LineDocumentEditor::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  // Everything stays centred in the maximised window.
  panContainer_->move(qMax(0, (width() - panContainer_->width()) / 2), qMax(0, (height() - panContainer_->height()) / 2));
}

// The family's row of the opener; a line's control ends its row's tag with the line's
// two digits. The opening is announced, then the dialog opens.
void LineDocumentEditor::apriDialogo(const QString &opener) {
  // Q_ASSERT_X checks only in debug builds; elsewhere an opener without its row simply opens
  // nothing.
  [[maybe_unused]] const bool aperto = ApriDaTabella(*this, famiglia_.aperture, opener);
  Q_ASSERT_X(aperto, "apriDialogo", "an opener without its row");
}

// --- sections and pages ------------------------------------------------------------------

void LineDocumentEditor::mostraSezione(Dove dove) {
  const bool beni = dove == Dove::Beni;
  // The field being edited in the section that goes away completes first.
  const QWidget *focused = QApplication::focusWidget();
  QWidget *nascosta = beni ? panCondizioni : panBeni;
  // Only a field inside the section being hidden is committed; the header strip is never hidden.
  if (focused && nascosta->isAncestorOf(focused)) commitFocusedField();
  btnCondizioni->setEnabled(beni);
  btnBeni->setEnabled(!beni);
  panCondizioni->setVisible(!beni);
  panBeni->setVisible(beni);
  // Showing the goods section always starts at the first page of lines.
  if (beni) mostraPaginaLinee(1);
}

void LineDocumentEditor::mostraPaginaLinee(int pagina) {
  const QWidget *focused = QApplication::focusWidget();
  // Commits the focused field if it sits on any page other than the one being shown.
  for (int i = 0; i < pagine(); ++i)
    if (i + 1 != pagina && focused && panLinee[std::size_t(i)]->isAncestorOf(focused)) commitFocusedField();
  for (int i = 0; i < pagine(); ++i) panLinee[std::size_t(i)]->setVisible(i + 1 == pagina);
  btnIndietro->setEnabled(pagina > 1);
  btnAvanti->setEnabled(pagina < pagine());
  // With 10 lines per page, page 2 reads "Linee da 11 a 20".
  const int first = (pagina - 1) * famiglia_.lineePerPagina + 1;
  lblScorri->setText(QStringLiteral("-----  Linee da %1 a %2  -----").arg(first).arg(first + famiglia_.lineePerPagina - 1));
}

void LineDocumentEditor::mostraCampoLinea(int n, QWidget *field) {
  mostraSezione(Dove::Beni);
  mostraPaginaLinee((n - 1) / famiglia_.lineePerPagina + 1);
  field->setFocus();
}

void LineDocumentEditor::btnCondizioniClick() {
  mostraSezione(Dove::Condizioni);
  campo(QStringLiteral("txtCognome")) ? campo(QStringLiteral("txtCognome"))->setFocus() : void();
}

void LineDocumentEditor::btnBeniClick() {
  // Refreshes every line's rate list from the rates read at show before the section appears.
  RiempiAliquote();
  mostraCampoLinea(1, linea(1).txtQuant);
}

void LineDocumentEditor::btnAvantiClick() {
  for (int p = 1; p < pagine(); ++p)
    if (panLinee[std::size_t(p - 1)]->isVisible())
      return mostraCampoLinea(p * famiglia_.lineePerPagina + 1, linea(p * famiglia_.lineePerPagina + 1).txtQuant);
}

void LineDocumentEditor::btnIndietroClick() {
  for (int p = 2; p <= pagine(); ++p)
    if (panLinee[std::size_t(p - 1)]->isVisible()) {
      const int n = (p - 2) * famiglia_.lineePerPagina + 1;
      return mostraCampoLinea(n, linea(n).txtQuant);
    }
}

// A field that stops the save: a line field at its page, a customer field in its section.
void LineDocumentEditor::vaiAlCampo(QWidget *control) {
  // Only quantity, description, unit price, discount and rate are looked for here; any other
  // control falls through to the section check.
  for (int n = 1; n <= famiglia_.linee; ++n) {
    const Linea &l = linea(n);
    for (QWidget *field : {static_cast<QWidget *>(l.txtQuant), static_cast<QWidget *>(l.txtDescBene),
                           static_cast<QWidget *>(l.txtPrezzoUni), static_cast<QWidget *>(l.txtPercSconto),
                           static_cast<QWidget *>(l.txtPercIva)})
      if (field == control) return mostraCampoLinea(n, control);
  }
  // A header-strip field is always visible, so it only needs the focus.
  if (panCondizioni->isAncestorOf(control)) mostraSezione(Dove::Condizioni);
  control->setFocus();
}

// --- blank document, rates, settings ----------------------------------------------------------

void LineDocumentEditor::RiempiAliquote() {
  const QStringList aliquote = AliquoteOfferte({memIva01->text(), memIva02->text(), memIva03->text()});
  for (const Linea &l : linee_) l.txtPercIva->setItems(aliquote);
}

void LineDocumentEditor::AzzeraScheda() {
  mostraSezione(Dove::Condizioni);
  for (const auto &[riga, edit] : testata_) {
    // Seller fields keep their values: they come from the settings, not from the document.
    const bool venditore = std::any_of(famiglia_.venditore.begin(), famiglia_.venditore.end(),
                                       [&](const auto &chiave) { return QLatin1String(chiave.nome) == riga->nome; });
    if (!venditore) edit->setText(riga->regola == Regola::Importo ? kZero : QString());
  }
  for (const Linea &l : linee_) {
    for (Edit *edit : {l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile})
      edit->setText(QString());
    l.txtPercIva->setText(QString());
    l.txtEsenz->setText(QString());
    l.txtPrezzoTot->setText(QString());
  }
  // Empties the three totals.
  totali().svuota();
  lblPosizione->setText(QString());
  if (Edit *primo = campo(QStringLiteral("txtCognome"))) primo->setFocus();
}

void LineDocumentEditor::FormShow() {
  // One settings file holds both the seller data and the rates.
  const IniFile ini(ProgramFolder::file(QString::fromLatin1(kFileAliquote)));
  for (const auto &chiave : famiglia_.venditore)
    campo(QString::fromLatin1(chiave.nome))
        ->setText(ini.ReadString(kSezioneVenditore, QString::fromLatin1(chiave.chiave), QString()));
  const AliquoteLette lette = LeggiAliquote(ini);
  // value() gives an empty text when fewer than three rates were read.
  memIva01->setText(lette.aliquote.value(0));
  memIva02->setText(lette.aliquote.value(1));
  memIva03->setText(lette.aliquote.value(2));
  RiempiAliquote();
  // Blanking after filling the seller fields leaves them as read, since AzzeraScheda skips them.
  AzzeraScheda();
  // The warning comes after the blank document is shown, only when some rates were discarded.
  if (lette.scartate > 0) msg::warning(kAliquoteScartate);
}

void LineDocumentEditor::FormClose() {
  // Pairs each seller key with its field's trimmed text.
  std::vector<std::pair<QString, QString>> valori;
  for (const auto &chiave : famiglia_.venditore)
    valori.emplace_back(QString::fromLatin1(chiave.chiave), Trim(campo(QString::fromLatin1(chiave.nome))->text()));
  const QString file = QString::fromLatin1(kFileAliquote);
  ChiudiSalvandoImpostazioni(file, kSezioneVenditore, valori, kImpostazioniNonSalvate.arg(file));
}

// --- numbering, totals --------------------------------------------------------------------------

void LineDocumentEditor::cmdNumerazioneClick() { TfrmNumerazioneDoc::Apri(this, famiglia_.numerazione); }

void LineDocumentEditor::cmdNuovoClick() {
  TArchivio file = archivio();
  // The number is proposed before anything is cleared; when it is not ready the document on screen
  // stays as it is.
  const Numerazione::Proposta proposta = Numerazione::ProssimoNumero(famiglia_.numerazione, file);
  if (!Numerazione::Pronta(proposta, lblInizio, kInizioNonValido)) return;

  AzzeraScheda();
  // The proposed number and today's date go into the freshly blanked document.
  campo(QStringLiteral("txtNumero"))->setText(QString::number(proposta.numero));
  campo(QStringLiteral("txtData"))->setText(FormatDate(Clock::today()));
}

bool LineDocumentEditor::btnCalcolaTotFatturaClick() {
  // Collects every line's controls in line order; the callback shows the field of the line that
  // holds a value that is not a number.
  std::vector<ControlliLinea> linee;
  for (const Linea &l : linee_) linee.push_back(l.controlli());
  return CalcolaLineeOAvvisa(linee, totali(), [this](int n, QWidget *campo) { mostraCampoLinea(n, campo); });
}
