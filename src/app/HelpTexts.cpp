#include "app/HelpTexts.h"

#include <QStringList>

namespace HelpTexts {

QString Avvio() {
  const QStringList paragraphs = {
      QStringLiteral("Velmora."),
  };
  return paragraphs.join(kParagraphBreak);
}

}  // namespace HelpTexts
