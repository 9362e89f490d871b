// The layout fuzz target's invariants on its seeds and on the inputs fuzzing found.
#include "fuzzregress.h"

#include "../../fuzz/fuzz_layout.cpp"

class TestFuzzLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputs_data() { FuzzRegress::addInputRows(QStringLiteral("layout")); }
    void inputs()
    {
        QFETCH(QString, path);
        FuzzRegress::runInput(path);
    }
};

void TestFuzzLayout::initTestCase()
{
    int argc = 0;
    char **argv = nullptr;
    QCOMPARE(LLVMFuzzerInitialize(&argc, &argv), 0);
}

QTEST_MAIN(TestFuzzLayout)
#include "tst_fuzzlayout.moc"
