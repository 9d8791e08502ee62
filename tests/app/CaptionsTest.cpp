// Every caption of every global form is shown whole at the program's fonts: no one-line
// label, check box, option button or button text is wider than its control.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <optional>

#include "support/AppTest.h"
#include "ui/Form.h"

namespace {

#define VELMORA_COUNT_FORM(Class, name) +1
constexpr int kGlobalForms = 0 VELMORA_FORMS(VELMORA_COUNT_FORM);
#undef VELMORA_COUNT_FORM

struct Cut {
  QString where, text;
  int needed, available;
};

// The width the control's text needs and the width the control gives it; nothing for a
// control that shows no one-line caption.
std::optional<Cut> Caption(QWidget *control) {
  const QFontMetrics metrics(control->font());
  const auto cut = [&](const QString &text, int needed, int available) -> std::optional<Cut> {
    if (text.isEmpty()) return std::nullopt;
    return Cut{QString::fromLatin1(control->window()->metaObject()->className()) + "." + control->objectName(), text, needed, available};
  };
  if (auto *label = qobject_cast<QLabel *>(control)) {
    const QString text = label->text();
    if (label->wordWrap() || text.contains('\n') || Qt::mightBeRichText(text) || !label->pixmap().isNull())
      return std::nullopt;
    return cut(text, metrics.horizontalAdvance(text), label->contentsRect().width() - 2 * label->margin());
  }
  QStyle *style = control->style();
  // A check box or option button: its indicator, the spacing, then the text.
  const auto besideIndicator = [&](QAbstractButton *button, QStyle::PixelMetric indicator,
                                   QStyle::PixelMetric spacing) {
    return cut(button->text(),
               style->pixelMetric(indicator, nullptr, button) + style->pixelMetric(spacing, nullptr, button) +
                   metrics.size(Qt::TextShowMnemonic, button->text()).width(),
               button->width());
  };
  if (auto *box = qobject_cast<QCheckBox *>(control))
    return besideIndicator(box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
  if (auto *radio = qobject_cast<QRadioButton *>(control))
    return besideIndicator(radio, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
  if (auto *button = qobject_cast<QPushButton *>(control); button && button->icon().isNull())
    return cut(button->text(), metrics.size(Qt::TextShowMnemonic, button->text()).width(),
               button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
  return std::nullopt;
}

class CaptionsTest : public AppTest {};

TEST_F(CaptionsTest, NoOneLineCaptionOfAGlobalFormIsWiderThanItsControl) {
  globalInstances->buildEvery();
  int formsSeen = 0;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (!qobject_cast<Form *>(window)) continue;
    ++formsSeen;
    for (QWidget *control : window->findChildren<QWidget *>()) {
      const std::optional<Cut> caption = Caption(control);
      if (caption && caption->needed > caption->available)
        ADD_FAILURE() << caption->where.toStdString() << " \"" << caption->text.toStdString() << "\" needs "
                      << caption->needed << " pixels, has " << caption->available;
    }
  }
  EXPECT_GE(formsSeen, kGlobalForms);
}

}  // namespace
