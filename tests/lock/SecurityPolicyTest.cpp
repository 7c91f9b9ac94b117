// The lock-policy setters: what each stores, the usage event it logs, and the
// idle timer it starts or stops.
#include "SecurityFixture.h"

#include "core/Sarvex.h"

#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

using Policy = std::map<QString, qint64>;

Policy storedPolicy(const Setting& s)
{
    return {{"isNeedLimit", s.isNeedLimit()}, {"setAttempt", s.setAttempt()}, {"setLockMins", s.setLockMins()},
            {"autoLockTime", s.autoLockTime()}, {"float1", s.float1()},         {"float2", s.float2()},
            {"float3", s.float3()},           {"float4", s.float4()},          {"usedAttempt", s.usedAttempt()},
            {"string2", s.string2().toLongLong()}};
}

struct PolicyCase
{
    const char* name;
    std::function<void(AppDelegate&)> arrange;
    std::function<void(AppDelegate&)> act;
    Policy changed;       // attributes the act leaves different from before it
    QStringList events;   // logged by the act
};

const std::vector<PolicyCase> policyCases = {
    {"limit on resets the earlier choices", [](AppDelegate& a) { a.setAttempTimes(8); a.setAttempLockMins(15); },
     [](AppDelegate& a) { a.setDefaultTryLimit(true); },
     {{"isNeedLimit", 1}, {"setAttempt", 3}, {"setLockMins", 5}}, {"5_SET_LIMITON"}},
    {"limit off keeps the choices and the counters",
     [](AppDelegate& a) {
         a.setDefaultTryLimit(true);
         a.setAttempTimes(10);
         a.setAttempLockMins(30);
         a.appSetting()->setUsedAttempt(2);
         a.appSetting()->setString2("4");
     },
     [](AppDelegate& a) { a.setDefaultTryLimit(false); }, {{"isNeedLimit", 0}}, {}},
    {"attempt times", {}, [](AppDelegate& a) { a.setAttempTimes(6); }, {{"setAttempt", 6}}, {}},
    {"lock-out minutes", {}, [](AppDelegate& a) { a.setAttempLockMins(2); }, {{"setLockMins", 2}}, {}},
    {"auto-lock from never", {}, [](AppDelegate& a) { a.resetAutoLockMinutes(1); }, {{"autoLockTime", 1}},
     {"5_SET_AUTOLOCKON"}},
    {"auto-lock from one time to another", [](AppDelegate& a) { a.resetAutoLockMinutes(5); },
     [](AppDelegate& a) { a.resetAutoLockMinutes(10); }, {{"autoLockTime", 10}}, {}},
    {"auto-lock to never", [](AppDelegate& a) { a.resetAutoLockMinutes(1); },
     [](AppDelegate& a) { a.resetAutoLockMinutes(0); }, {{"autoLockTime", 0}}, {}},
    {"clipboard thirty seconds", {}, [](AppDelegate& a) { a.setCLipboardMinutes(30); }, {{"float1", 30}},
     {"5_SET_CLEARON"}},
    {"clipboard from one delay to another", [](AppDelegate& a) { a.setCLipboardMinutes(30); },
     [](AppDelegate& a) { a.setCLipboardMinutes(5); }, {{"float1", 5}}, {"5_SET_CLEARON"}},
    {"clipboard never", [](AppDelegate& a) { a.setCLipboardMinutes(2); },
     [](AppDelegate& a) { a.setCLipboardMinutes(0); }, {{"float1", 0}}, {}},
    {"quick return passes", {}, [](AppDelegate& a) { a.setLockWhenExit(true); }, {{"float2", 1}},
     {"5_SET_EXITLOCK"}},
    {"quick return asks again", [](AppDelegate& a) { a.setLockWhenExit(true); },
     [](AppDelegate& a) { a.setLockWhenExit(false); }, {{"float2", 0}}, {}},
    {"erase on", {}, [](AppDelegate& a) { a.setEraseDateAttemp(true); }, {{"float4", 1}}, {"5_SET_ERASEDATA"}},
    {"erase off", [](AppDelegate& a) { a.setEraseDateAttemp(true); },
     [](AppDelegate& a) { a.setEraseDateAttemp(false); }, {{"float4", 0}}, {}},
};

class SecurityPolicySetter : public SecurityFixture, public ::testing::WithParamInterface<PolicyCase>
{
};

TEST_P(SecurityPolicySetter, StoresItsValueAndLogsItsEvent)
{
    const PolicyCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*app);
        app->managedObjectContext()->save();
    }
    Policy expected = storedPolicy(*saved()->setting());
    for (const auto& [attribute, value] : c.changed) {
        EXPECT_NE(expected[attribute], value) << "the case does not change " << attribute.toStdString();
        expected[attribute] = value;
    }
    const qsizetype before = events().size();

    c.act(*app);

    const auto store = saved();
    ASSERT_TRUE(store->ok);
    EXPECT_EQ(storedPolicy(*store->setting()), expected);
    EXPECT_EQ(eventsAfter(before), c.events);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecurityPolicySetter, ::testing::ValuesIn(policyCases),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) {
                             QString name = QString::fromUtf8(info.param.name);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

class SecurityPolicy : public SecurityFixture
{
};

TEST_F(SecurityPolicy, AutoLockStartsTheIdleTimerFromNeverAndStopsItAtNever)
{
    EXPECT_FALSE(app->lockTimer().isValid());
    app->resetAutoLockMinutes(1);
    EXPECT_TRUE(app->lockTimer().isValid());
    app->resetAutoLockMinutes(5);
    EXPECT_TRUE(app->lockTimer().isValid());
    app->resetAutoLockMinutes(0);
    EXPECT_FALSE(app->lockTimer().isValid());
}

TEST_F(SecurityPolicy, PasscodeOnStoresItUnderTheMasterPassword)
{
    const qsizetype before = events().size();
    app->setSimplePassword(true, "4711");

    EXPECT_TRUE(app->haveSimplePass());
    EXPECT_EQ(app->mySPass(), "4711");
    {
        const auto store = saved();
        EXPECT_EQ(store->setting()->float3(), 1);
        EXPECT_EQ(Sarvex::decrypt(store->setting()->string1(), password), QString("4711"));
    }
    // The keypad logs its own event.
    EXPECT_TRUE(eventsAfter(before).isEmpty());
}

TEST_F(SecurityPolicy, PasscodeOffClearsItWhateverPasscodeIsPassed)
{
    app->setSimplePassword(true, "4711");
    app->setSimplePassword(false, "9999");

    EXPECT_FALSE(app->haveSimplePass());
    EXPECT_EQ(app->mySPass(), "");
    const auto store = saved();
    EXPECT_EQ(store->setting()->float3(), 0);
    EXPECT_EQ(store->setting()->string1(), "");
    EXPECT_FALSE(store->setting()->string1().isNull());
}

} // namespace
