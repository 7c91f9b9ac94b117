// Hit tests for the link menu of the built-in browser. Points are in the
// page's window coordinates, those in which window.innerWidth measures the
// window.

// The element at a point, looking into frames of the same origin.
function MyAppElementAtPoint(x, y) {
    let doc = document;
    let element = doc.elementFromPoint(x, y);
    while (element && (element.tagName === 'IFRAME' || element.tagName === 'FRAME')) {
        let inner = null;
        try {
            inner = element.contentDocument;
        } catch (e) {
            inner = null;
        }
        if (!inner)
            break;
        const box = element.getBoundingClientRect();
        x -= box.left + element.clientLeft;
        y -= box.top + element.clientTop;
        doc = inner;
        element = doc.elementFromPoint(x, y);
    }
    return element;
}

// The tag names of the element at the point and of every element around it,
// each upper-cased between commas: ",IMG,A,BODY,HTML,".
function MyAppGetHTMLElementsAtPoint(x, y) {
    let names = ',';
    for (let e = MyAppElementAtPoint(x, y); e; e = e.parentElement)
        names += e.tagName.toUpperCase() + ',';
    return names;
}

// The address of the link at the point, or the empty text.
function MyAppGetLinkHREFAtPoint(x, y) {
    for (let e = MyAppElementAtPoint(x, y); e; e = e.parentElement)
        if (e.tagName.toUpperCase() === 'A' && e.hasAttribute('href'))
            return e.href;
    return '';
}

// The address of the image at the point, or the empty text.
function MyAppGetLinkSRCAtPoint(x, y) {
    for (let e = MyAppElementAtPoint(x, y); e; e = e.parentElement)
        if (e.tagName.toUpperCase() === 'IMG' && e.hasAttribute('src'))
            return e.src;
    return '';
}
