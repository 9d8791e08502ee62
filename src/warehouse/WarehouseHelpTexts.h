#pragma once
// The help pages of the spare-parts warehouse, of its spreadsheet export and of the
// inventory. Paragraphs are separated by an empty line (CR LF CR LF).
#include <QString>

namespace GuidaMagazzino {

inline const QString kTitoloMagazzino = QStringLiteral("Applicazione Magazzino Autoricambi.");
QString Magazzino();

inline const QString kTitoloEsportazione = QStringLiteral("Esportazione archivio magazzino in Microsoft Excel.");
QString Esportazione();

inline const QString kTitoloInventario = QStringLiteral("Visualizzazione inventario merce.");
QString Inventario();

}  // namespace GuidaMagazzino
