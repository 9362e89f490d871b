// The firmware fuzz target's invariants on its seeds and on the inputs fuzzing found.
#include "fuzzregress.h"

#include "../../fuzz/fuzz_firmware.cpp"

class TestFuzzFirmware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputs_data() { FuzzRegress::addInputRows(QStringLiteral("firmware")); }
    void inputs()
    {
        QFETCH(QString, path);
        FuzzRegress::runInput(path);
    }
};

void TestFuzzFirmware::initTestCase()
{
    int argc = 0;
    char **argv = nullptr;
    QCOMPARE(LLVMFuzzerInitialize(&argc, &argv), 0);
}

QTEST_MAIN(TestFuzzFirmware)
#include "tst_fuzzfirmware.moc"
