// The lock-policy setters: what each stores, the usage event it logs, and the
// idle timer it starts or stops.
#include "SecurityFixture.h"

#include "core/Sarvex.h"

#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

using Policy = std::map<QString, qint64>;

// Puts ten attributes of the setting into one map, so that two snapshots compare as a whole and a
// setter that touches an attribute it should leave alone is caught. string2 is kept as text and
// converted here; text that is no number, the empty string included, counts as 0.
Policy storedPolicy(const Setting& s)
{
    return {{"isNeedLimit", s.isNeedLimit()}, {"setAttempt", s.setAttempt()}, {"setLockMins", s.setLockMins()},
            {"autoLockTime", s.autoLockTime()}, {"float1", s.float1()},         {"float2", s.float2()},
            {"float3", s.float3()},           {"float4", s.float4()},          {"usedAttempt", s.usedAttempt()},
            {"string2", s.string2().toLongLong()}};
}

// One row of the table below: arrange brings the app to a starting state, act makes the one call
// under test. arrange may be empty and is then skipped; act is called unchecked, so a case has to
// supply it.
struct PolicyCase
{
    const char* name;
    std::function<void(LockServices&)> arrange;
    std::function<void(LockServices&)> act;
    Policy changed;       // attributes the act leaves different from before it
    QStringList events;   // logged by the act
};

// Starting values are picked so that the act makes a visible difference. The first case, for
// example, arranges 8 attempts and 15 minutes, so that the reset to 3 and 5 shows up as a change.
const std::vector<PolicyCase> policyCases = {
    {"limit on resets the earlier choices", [](LockServices& a) { a.policy().setAttempTimes(8); a.policy().setAttempLockMins(15); },
     [](LockServices& a) { a.policy().setDefaultTryLimit(true); },
     {{"isNeedLimit", 1}, {"setAttempt", 3}, {"setLockMins", 5}}, {"5_SET_LIMITON"}},
    {"limit off keeps the choices and the counters",
     [](LockServices& a) {
         // Turning the limit on resets the choices to 3 and 5, so it has to come before the two
         // calls that choose 10 and 30.
         a.policy().setDefaultTryLimit(true);
         a.policy().setAttempTimes(10);
         a.policy().setAttempLockMins(30);
         // The two counters get values other than 0, so a setter that cleared them when the limit
         // goes off would fail the comparison of the whole map.
         a.core().session().appSetting()->setUsedAttempt(2);
         a.core().session().appSetting()->setString2("4");
     },
     [](LockServices& a) { a.policy().setDefaultTryLimit(false); }, {{"isNeedLimit", 0}}, {}},
    {"attempt times", {}, [](LockServices& a) { a.policy().setAttempTimes(6); }, {{"setAttempt", 6}}, {}},
    {"lock-out minutes", {}, [](LockServices& a) { a.policy().setAttempLockMins(2); }, {{"setLockMins", 2}}, {}},
    {"auto-lock from never", {}, [](LockServices& a) { a.policy().resetAutoLockMinutes(1); }, {{"autoLockTime", 1}},
     {"5_SET_AUTOLOCKON"}},
    {"auto-lock from one time to another", [](LockServices& a) { a.policy().resetAutoLockMinutes(5); },
     [](LockServices& a) { a.policy().resetAutoLockMinutes(10); }, {{"autoLockTime", 10}}, {}},
    {"auto-lock to never", [](LockServices& a) { a.policy().resetAutoLockMinutes(1); },
     [](LockServices& a) { a.policy().resetAutoLockMinutes(0); }, {{"autoLockTime", 0}}, {}},
    {"clipboard thirty seconds", {}, [](LockServices& a) { a.policy().setCLipboardMinutes(30); }, {{"float1", 30}},
     {"5_SET_CLEARON"}},
    {"clipboard from one delay to another", [](LockServices& a) { a.policy().setCLipboardMinutes(30); },
     [](LockServices& a) { a.policy().setCLipboardMinutes(5); }, {{"float1", 5}}, {"5_SET_CLEARON"}},
    {"clipboard never", [](LockServices& a) { a.policy().setCLipboardMinutes(2); },
     [](LockServices& a) { a.policy().setCLipboardMinutes(0); }, {{"float1", 0}}, {}},
    {"quick return passes", {}, [](LockServices& a) { a.policy().setLockWhenExit(true); }, {{"float2", 1}},
     {"5_SET_EXITLOCK"}},
    {"quick return asks again", [](LockServices& a) { a.policy().setLockWhenExit(true); },
     [](LockServices& a) { a.policy().setLockWhenExit(false); }, {{"float2", 0}}, {}},
    {"erase on", {}, [](LockServices& a) { a.policy().setEraseDateAttemp(true); }, {{"float4", 1}}, {"5_SET_ERASEDATA"}},
    {"erase off", [](LockServices& a) { a.policy().setEraseDateAttemp(true); },
     [](LockServices& a) { a.policy().setEraseDateAttemp(false); }, {{"float4", 0}}, {}},
};

// Kept apart from SecurityPolicy below, because googletest wants all tests of one suite to share
// the same fixture class.
class SecurityPolicySetter : public SecurityFixture, public ::testing::WithParamInterface<PolicyCase>
{
};

TEST_P(SecurityPolicySetter, StoresItsValueAndLogsItsEvent)
{
    const PolicyCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*app);
        // The counters are set on the setting itself, past the policy setters, so this save puts
        // them into the store before the snapshot is taken.
        app->core().store().managedObjectContext()->save();
    }
    // The expectation is the snapshot from before the act with the case's changes laid over it.
    // Going from 5 to 10 minutes of auto-lock, autoLockTime becomes 10 and the other nine
    // attributes must stay as they were.
    Policy expected = storedPolicy(*saved()->setting());
    for (const auto& [attribute, value] : c.changed) {
        // A value that is already stored would let the case pass even if the setter did nothing.
        EXPECT_NE(expected[attribute], value) << "the case does not change " << attribute.toStdString();
        expected[attribute] = value;
    }
    // Counted after the arrange step, so its events stay out. "auto-lock to never" first sets 1
    // minute, which logs 5_SET_AUTOLOCKON, yet expects no event from the act.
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
                             // Googletest takes only letters, digits and underscores in these
                             // names, and they must be unique: "auto-lock to never" becomes
                             // "auto_lock_to_never". Two cases that differ only in punctuation
                             // would clash.
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

class SecurityPolicy : public SecurityFixture
{
};

TEST_F(SecurityPolicy, AutoLockStartsTheIdleTimerFromNeverAndStopsItAtNever)
{
    EXPECT_FALSE(app->idle().lockTimer().isValid());
    app->policy().resetAutoLockMinutes(1);
    EXPECT_TRUE(app->idle().lockTimer().isValid());
    // Going from one time to another must leave a running timer. Only its validity is checked
    // here, not its interval.
    app->policy().resetAutoLockMinutes(5);
    EXPECT_TRUE(app->idle().lockTimer().isValid());
    app->policy().resetAutoLockMinutes(0);
    EXPECT_FALSE(app->idle().lockTimer().isValid());
}

TEST_F(SecurityPolicy, PasscodeOnStoresItUnderTheMasterPassword)
{
    const qsizetype before = events().size();
    app->policy().setSimplePassword(true, "4711");

    EXPECT_TRUE(app->state().haveSimplePass());
    // The running state holds the passcode as plain text, while the store holds it encrypted under
    // the master password, as the check on string1 shows.
    EXPECT_EQ(app->state().mySPass(), "4711");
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
    app->policy().setSimplePassword(true, "4711");
    // The passcode passed differs from the stored one, so the checks below would notice if it were
    // kept instead of cleared.
    app->policy().setSimplePassword(false, "9999");

    EXPECT_FALSE(app->state().haveSimplePass());
    EXPECT_EQ(app->state().mySPass(), "");
    const auto store = saved();
    EXPECT_EQ(store->setting()->float3(), 0);
    EXPECT_EQ(store->setting()->string1(), "");
    // A null QString compares equal to "", so the check above can't tell the two apart. The stored
    // value has to be an empty string, not null.
    EXPECT_FALSE(store->setting()->string1().isNull());
}

} // namespace
