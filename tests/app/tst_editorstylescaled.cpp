// The editor's style on a screen scaled by two: the toolbar's extension arrows,
// whose pictures are read late, must come out as the toolkit's own do.
#include "app/startup.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

// Registers the enum with the meta-type system so a QTest data column can carry it.
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

class TestEditorStyleScaled : public QObject
{
    Q_OBJECT
private slots:
    void arrowsAsTheToolkitDrawsThem_data();
    void arrowsAsTheToolkitDrawsThem();
};

void TestEditorStyleScaled::arrowsAsTheToolkitDrawsThem_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("pixmap");
    QTest::addColumn<int>("size");
    // Each size gives one row per arrow direction, twelve rows in all, from sizes below the usual
    // icon size to well above it.
    for (int size : {5, 8, 10, 16, 20, 32}) {
        QTest::addRow("horizontal, %d", size) << QStyle::SP_ToolBarHorizontalExtensionButton << size;
        QTest::addRow("vertical, %d", size) << QStyle::SP_ToolBarVerticalExtensionButton << size;
    }
}

void TestEditorStyleScaled::arrowsAsTheToolkitDrawsThem()
{
    QFETCH(QStyle::StandardPixmap, pixmap);
    QFETCH(int, size);
    // The comparison only means something on a doubled screen, so every row fails at once if the
    // scale set in main did not take effect.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    std::unique_ptr<QStyle> toolkit(QStyleFactory::create("fusion"));
    std::unique_ptr<QStyle> editor(newEditorStyle("fusion"));
    QVERIFY(toolkit && editor);
    QStyleOption option;
    const QIcon expected = toolkit->standardIcon(pixmap, &option);
    const QIcon icon = editor->standardIcon(pixmap, &option);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
        const QPixmap want = expected.pixmap(QSize(size, size), mode);
        const QPixmap got = icon.pixmap(QSize(size, size), mode);
        QCOMPARE(got.size(), want.size());
        // Size and ratio are checked apart, so a pixmap with the right pixel count but the wrong
        // ratio still fails before the pixels are compared.
        QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
        QCOMPARE(got.toImage(), want.toImage());
    }
}

int main(int argc, char *argv[])
{
    // As the editor starts: scaled pixmaps, on a screen scaled by two.
    qputenv("QT_SCALE_FACTOR", "2");
    // These attributes only count when set before the application object is built, so they precede
    // it.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    TestEditorStyleScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorstylescaled.moc"
