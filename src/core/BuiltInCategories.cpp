/*
 * Holds the fixed list of categories that first-run seeding writes into the store, each with its
 * section, icon, uuid and template field specs. The list is built on the first call and handed out
 * by reference, so callers share one copy. Seeding walks it in order: the place of a row becomes
 * the category's sort key, and the place of a spec within its row numbers the field. The uuid ties
 * a row here to the category already stored.
 */
#include "core/BuiltInCategories.h"

namespace BuiltInCategories {

// The table is built once, even if several threads make the first call together, and the reference
// stays good until static objects are destroyed at exit.
const std::vector<BuiltInCategory>& all()
{
    // Values go by position into name, section, iconName, uuid and templateSpecs. The first four
    // are all strings, so two swapped ones still compile. With a changed uuid, seeding would miss
    // the stored category and insert a second one beside it. Each spec starts with 1 or an
    // underscore and ends with a digit, the form TemplateField::parse is given.
    static const std::vector<BuiltInCategory> table = {
        {"Website", "PASSWORDS", "icon_10.png", kWebsiteUuid,
         {"1website2", "1login0", "1password4", "_security question0", "_security answer0"}},
        {"App", "PASSWORDS", "icon_33.png", "C57FB464-13F7-40F3-A2C6-C0F94C778459",
         {"1username0", "1email5", "1sign up with0", "1password4"}},
        {"Email", "PASSWORDS", "icon_4.png", "4CCC3F19-A14E-451D-97FC-9C7B390C8F61",
         {"1email address5", "1password4", "1website2", "_type0", "_send server0", "_send port1",
          "_receive server0", "_receive port1"}},
        {"Wireless", "PASSWORDS", "icon_31.png", "66F4C2E8-8B2A-4B6E-8960-290083F52DA8",
         {"1wi-fi name0", "1wi-fi password4", "1server address0", "1admin name0", "1admin password4",
          "1wireless security0"}},
        {"Membership", "IDS", "icon_7.png", "FEF544AC-08F0-4C98-8C45-B66C061C2BCE",
         {"1account no.3", "1member name0", "_member date6", "1expiration date6", "1phone1", "_website2"}},
        {"Passport", "IDS", "icon_17.png", "08C918BB-4A20-4D08-A2D0-3423406BD621",
         {"1passport no.1", "1full name0", "_nationality0", "_date of birth6", "_place of birth0", "_gender0",
          "_issue date6", "_issuing authority0", "_expiration date6"}},
        {"Driver's License", "IDS", "icon_18.png", "7F0E2E2C-0658-4C88-A27A-8BB4F835D270",
         {"_country0", "1ID1", "_license class0", "1full name0", "_place of birth0", "_date of birth6", "_gender0",
          "_issue date6", "_expiration date6"}},
        {"Software License", "IDS", "icon_9.png", "B2CE0091-AECC-4E90-8D08-33FADE61130D",
         {"1version1", "_license1", "_licensed to0", "_company website2", "_download page2", "_registered email5",
          "_support email5", "_retail price1", "_purchase date6", "_order number1"}},
        {"Credit Card", "BANKING", "icon_3.png", kCreditCardUuid,
         {"1name on card0", "1type0", "1card no.3", "1expiration date6", "_bank0", "_security code1", "1pin1",
          "_billing address0", "_phone1", "_credit limit1", "_cash withdraw limit1"}},
        {"Bank Account", "BANKING", "icon_1.png", "3B71107E-6272-4E62-9EB9-6FBCDB862265",
         {"1bank0", "1swift0", "_owner0", "1account no.3", "1iban1", "1pin1", "1type0", "_address0", "_phone1"}},
        {"PayPal Account", "BANKING", "icon_32.png", "C19D4097-7F47-41A9-9CB1-122721164D11",
         {"1login0", "1password4"}},
        {"Contact", "OTHERS", "icon_15.png", kContactUuid,
         {"_salutation0", "1first name0", "_middle name0", "1last name0", "_gender0", "_date of birth6", "_address0",
          "_job title0", "_company0", "_work address0", "_email5", "_work email5", "_mobile1", "_phone1",
          "_work phone1", "_fax1", "_work fax1", "_default login0", "_homepage2", "_facebook0", "_twitter0",
          "_blog2", "_skype0", "_whatsapp0", "_line0", "_icq0", "_aol/aim0"}},
        {"Secure Notes", "OTHERS", "icon_8.png", kSecureNotesUuid, {"1secure note0"}},
    };
    return table;
}

} // namespace BuiltInCategories
