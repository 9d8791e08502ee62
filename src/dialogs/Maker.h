#pragma once
// The maker's addresses, shown and opened by the main menu, the about and credits boxes.
#include <QString>

namespace Maker {
inline const QString kSitoWeb = QStringLiteral("https://www.velmora.example");
inline const QString kEmail = QStringLiteral("info@velmora.example");
inline const QString kCrediti = QStringLiteral("Software gestionale per officine e gommisti");
}  // namespace Maker
