#include "windowtest.h"

#include "ui/appearance.h"

#include <QAbstractButton>
#include <QTimer>

namespace windowtest {

void prepare() {
    ui::prepareApplication(*qApp);
}

MessageBoxSeen answerMessageBox(const std::function<void()>& action) {
    MessageBoxSeen seen;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(top);
                candidate && candidate->isVisible())
                box = candidate;
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

ui::Form& open(ui::Program& program, ui::FormId id) {
    program.show(id);
    ui::Form* form = program.form(id);
    // A window without client area (only its title bar) has nothing to expose.
    if (form && form->window() && !form->window()->size().isEmpty()) {
        QApplication::setActiveWindow(form->window());
        if (!QTest::qWaitForWindowExposed(form->window()))
            qWarning("window %d was not exposed", int(id));
        if (!QTest::qWaitForWindowActive(form->window(), 1000))
            qWarning("window %d did not become active", int(id));
    }
    return *form;
}

void type(QWidget* widget, const QString& text) {
    QTest::keyClicks(widget, text);
}

} // namespace windowtest
