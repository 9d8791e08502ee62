#pragma once
// The help pages of the tyre applications: the tyre deposit editor, its export, the tyre
// menu and the tyre quotes. The tyre menu's page is its own opening paragraph, the
// deposit editor's page and the tyre quotes' page, so each text is written once; the tyre
// quote editor shows Preventivi() under kTitoloPreventivi. Paragraphs are joined by
// CR LF CR LF.
#include <QString>

namespace GuidaPneumatici {
extern const QString kTitoloDeposito, kTitoloEsporta, kTitoloMenu, kTitoloPreventivi, kTitoloEsportaPreventivi;
QString Deposito();
QString Esporta();
QString Menu();
QString Preventivi();
QString EsportaPreventivi();  // the tyre quotes' export
}  // namespace GuidaPneumatici
