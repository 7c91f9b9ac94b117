// Fills one item's values into the inputs of the page shown. Evaluated in a
// world of its own, so the page's scripts neither see the values nor stand
// in for the built-ins used here. Called as
//   (this function)(mode, slots, submit)
// with mode "login", "card" or "contact" and slots the item's values.
(function (mode, slots, submit) {
    'use strict';

    // The documents of the page: the top one and those of its frames that
    // share its origin, each before the frames inside it.
    function documentsOf(root) {
        const found = [root];
        for (const frame of root.querySelectorAll('iframe, frame')) {
            let inner = null;
            try {
                inner = frame.contentDocument;
            } catch (e) {
                inner = null;
            }
            if (inner)
                found.push(...documentsOf(inner));
        }
        return found;
    }

    // An input a person could type into: in the page, enabled, writable and
    // shown.
    function isLive(input) {
        if (!input.isConnected || input.disabled || input.readOnly)
            return false;
        if (input.getClientRects().length === 0)
            return false;
        const view = input.ownerDocument.defaultView;
        return !view || view.getComputedStyle(input).visibility !== 'hidden';
    }

    function liveInputs() {
        const inputs = [];
        for (const doc of documentsOf(document))
            for (const input of doc.getElementsByTagName('input'))
                if (isLive(input))
                    inputs.push(input);
        return inputs;
    }

    // The type as written in the page, compared exactly.
    function typeIs(input, types) {
        return types.includes(input.getAttribute('type'));
    }

    function nameOrIdHas(input, words) {
        for (const attribute of ['name', 'id']) {
            const value = input.getAttribute(attribute);
            if (value === null)
                continue;
            const lower = value.toLowerCase();
            if (words.some((word) => lower.includes(word)))
                return true;
        }
        return false;
    }

    const TEXT = ['text', 'email'];

    function fillLogin() {
        const passwordWords = ['password', 'passwd', 'pwd', 'passcode', 'secretcode'];
        const userWords = ['user', 'email', 'login', 'web'];
        let userInput = null;
        const passwordInputs = [];
        for (const input of liveInputs()) {
            if (typeIs(input, ['password'])) {
                if (nameOrIdHas(input, passwordWords))
                    passwordInputs.push(input);
            } else if (userInput === null && typeIs(input, TEXT) && nameOrIdHas(input, userWords)) {
                userInput = input;
            }
        }
        const filled = [];
        if (slots.password !== '')
            for (const input of passwordInputs) {
                input.value = slots.password;
                filled.push(input);
            }
        if (slots.user !== '' && userInput !== null) {
            userInput.value = slots.user;
            filled.push(userInput);
        }
        if (!submit || filled.length === 0)
            return;
        // The form of the filled inputs, a password's first; the prototype's
        // submit, since an input named "submit" hides the form's own.
        const form = filled.map((input) => input.form).find((f) => f);
        if (form)
            HTMLFormElement.prototype.submit.call(form);
    }

    function fillCard() {
        for (const input of liveInputs()) {
            if (typeIs(input, TEXT) && nameOrIdHas(input, ['account', 'card'])) {
                input.value = slots.cardNumber;
                return;
            }
        }
    }

    function fillContact() {
        const groups = [
            [['firstname'], 'firstName'],
            [['lastname'], 'lastName'],
            [['middlename'], 'middleName'],
            [['user', 'login'], 'userName'],
            [['email'], 'email'],
            [['mobile'], 'mobile'],
            [['phone'], 'phone'],
            [['fax'], 'fax'],
            [['address'], 'address'],
            [['company'], 'company'],
            [['jobtitle'], 'jobTitle'],
            [['homepage'], 'homepage'],
        ];
        for (const input of liveInputs()) {
            if (!typeIs(input, TEXT))
                continue;
            const group = groups.find(([words]) => nameOrIdHas(input, words));
            if (group)
                input.value = slots[group[1]];
        }
    }

    if (mode === 'login')
        fillLogin();
    else if (mode === 'card')
        fillCard();
    else if (mode === 'contact')
        fillContact();
})
