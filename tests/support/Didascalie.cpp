/*
 * Checks each expected caption: finds the control by name, then compares the text its kind shows:
 * label text, group title or button text.
 */
#include "support/Didascalie.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "support/Harness.h"

void ExpectDidascalie(const QWidget *form, std::initializer_list<Didascalia> captions) {
  for (const Didascalia &caption : captions) {
    SCOPED_TRACE(caption.name);
    const QString expected = QString::fromUtf8(caption.text);
    const QList<QWidget *> found = form->findChildren<QWidget *>(QString::fromLatin1(caption.name));
    // A missing or repeated name ends the whole check, skipping the captions after it.
    ASSERT_EQ(found.size(), 1);
    const QWidget *control = found.front();
    EXPECT_FALSE(control->isHidden());
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
      EXPECT_EQ(label->text(), expected);
      // Wrapped labels can take several lines, so only one-line labels are measured against their
      // width.
      if (!label->wordWrap()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(expected), label->contentsRect().width());
      }
    } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
      EXPECT_EQ(group->title(), expected);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
      EXPECT_EQ(button->text(), expected);
    } else {
      ADD_FAILURE() << "no caption: " << control->metaObject()->className();
    }
  }
}
