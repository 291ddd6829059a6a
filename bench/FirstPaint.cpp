// Starts a window and exits as soon as it has been painted once:
//   bench_first_paint form   the program's window, read from its form stream
//   bench_first_paint bare   the same five controls built in code on plain Qt, with the same
//                            fonts and translation
#include "TApplication.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

class TQuitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

int RunForm(int argc, char** argv)
{
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    TQuitOnFirstPaint filter;
    Form1->Widget()->installEventFilter(&filter);
    Application->Run();
    return 0;
}

// With the program's fonts and translation, so that only the form's own work differs.
int RunBare(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QTranslator translator;
    if (translator.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    QWidget window;
    window.setWindowTitle("Факториал (рекурсия)");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    window.setFont(font);
    QFont heading = font;
    heading.setPixelSize(16);
    auto* label1 = new QLabel("Факториал", &window);
    label1->setFont(heading);
    label1->move(184, 16);
    label1->adjustSize();
    auto* label2 = new QLabel("Число", &window);
    label2->setFont(heading);
    label2->move(8, 152);
    label2->adjustSize();
    (new QLineEdit(&window))->setGeometry(64, 152, 49, 21);
    (new QPushButton("Пуск", &window))->setGeometry(8, 312, 105, 33);
    auto* memo = new QPlainTextEdit("Memo1", &window);
    memo->setGeometry(128, 40, 201, 313);
    window.setFixedSize(342, 364);
    window.move(331, 171);
    TQuitOnFirstPaint filter;
    window.installEventFilter(&filter);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return RunBare(argc, argv);
    return RunForm(argc, argv);
}
