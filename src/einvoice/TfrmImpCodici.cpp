#include "einvoice/TfrmImpCodici.h"

#include "common/TabelleCodici.h"
#include "einvoice/FormeFatture.h"
#include "einvoice/TfrmFattureXML.h"

namespace {
using T = TabelleCodici::Tabella;

QWidget *Fattura() { return formeFatture().frmFattureXML.form(); }

// A picker of the invoice editor: caption (the printout title is the same without the
// leading blank), table, row font size, item width, and what each caller tag writes.
CodeTableConfig Picker(const char *caption, T tabella, int fontSize, int itemWidth,
                       std::vector<CodeTarget> targets) {
  const QString text = QString::fromUtf8(caption);
  return {text, TabelleCodici::Righe(tabella), fontSize, itemWidth, text.mid(1), std::move(targets)};
}

// The whole trimmed row into one control of the editor.
CodeTarget Row(const char *tag, const char *control) {
  return {QString::fromLatin1(tag), Fattura, {{QString::fromLatin1(control)}}};
}
}  // namespace

TfrmImpTipoDocumento::TfrmImpTipoDocumento(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella tipi di documento", T::TipoDocumento, 14, 1600,
                             {Row("tipodocumento", "txtTipoDocumento")}),
                      owner) {}

TfrmImpRegimeFiscale::TfrmImpRegimeFiscale(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella Regimi Fiscali", T::RegimeFiscale, 12, 1600,
                             {Row("regimefiscaleditta", "txtRegimeFiscaleDitta")}),
                      owner) {}

TfrmImpStatoLiquidazione::TfrmImpStatoLiquidazione(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella Stati Liquidazione", T::StatoLiquidazione, 14, 1600,
                             {Row("statoliquidazioneditta", "txtStatoLiquidazioneDitta")}),
                      owner) {}

TfrmImpCondizioniPagamento::TfrmImpCondizioniPagamento(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella condizioni di pagamento", T::CondizioniPagamento, 14, 1600,
                             {Row("condizionipagamento", "txtCondizioniPagamento")}),
                      owner) {}

TfrmImpModalitaPagamento::TfrmImpModalitaPagamento(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella modalità di pagamento", T::ModalitaPagamento, 14, 1500,
                             {Row("modalitapagamento", "txtModalitaPagamento")}),
                      owner) {}

TfrmImpSocioUnico::TfrmImpSocioUnico(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella Socio Unico", T::SocioUnico, 14, 1200, {Row("sociounico", "txtSocioUnico")}),
                      owner) {}

// A line takes a nature in place of its rate: the code first, then the rate emptied (its
// change empties the line's total, and leaves the nature since the rate is empty).
TfrmImpEsenzioneIva::TfrmImpEsenzioneIva(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella natura non imponibilità IVA", T::NaturaIva, 14, 700,
                             TargetsPerLine(QStringLiteral("esenz"), Fattura, FatturaCampi::Linee,
                                            {{QStringLiteral("txtEsenz"), CodeWrite::Prefix, 4},
                                             {QStringLiteral("txtPercIva"), CodeWrite::Empty}})),
                      owner) {}

TfrmImpProvince::TfrmImpProvince(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella province italiane", T::Province, 14, 700,
                             {Row("provditta", "txtProvDitta"), Row("ufficioditta", "txtUfficioDitta"),
                              {QStringLiteral("provcliente"), Fattura,
                               {{QStringLiteral("txtProvCliente"), CodeWrite::Prefix, 2}}}}),
                      owner) {}

TfrmImpDivisa::TfrmImpDivisa(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella tipi di divisa", T::Divise, 14, 700, {Row("divisa", "txtDivisa")}), owner) {}

TfrmImpPaese::TfrmImpPaese(QWidget *owner)
    : CodeTablePicker(Picker(" Tabella Paesi del mondo", T::Paesi, 14, 700,
                             {Row("paesecliente", "txtPaeseCliente"), Row("nazionecliente", "txtNazioneCliente")}),
                      owner) {}
