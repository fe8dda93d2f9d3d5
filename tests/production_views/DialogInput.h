#pragma once
// What the dialog tests do as a user would: find a named control of a dialog (a test failure
// when it is missing) and type over the whole text of an edit.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Types `text` over the whole content, as a user who selected it all.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
