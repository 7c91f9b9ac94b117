-- A field map holds typed values: {"name": {"t": text} | {"i": integer} |
-- {"r": real} | {"d": whole milliseconds since the epoch}}. A real that JSON
-- cannot carry (not a number, infinite) is written as text.
-- One expression, so that the table's check runs it inline instead of
-- calling a function for every row written. The first path finds a value
-- that is not an object (before the second, whose filter would look into an
-- array's elements); the second a value with a key other than the four, with
-- none or more than one of them, or with a value of the wrong type.
CREATE OR REPLACE FUNCTION cloud.valid_fields(fields jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT jsonb_typeof(fields) = 'object'
       AND NOT fields @? '$.*.type() ? (@ != "object")'
       AND NOT fields @? '$.* ? (exists(@.keyvalue() ? (@.key != "t" && @.key != "i" && @.key != "r" && @.key != "d"))
                                || !(exists(@.t) || exists(@.i) || exists(@.r) || exists(@.d))
                                || exists(@.t) && (exists(@.i) || exists(@.r) || exists(@.d))
                                || exists(@.i) && (exists(@.r) || exists(@.d))
                                || exists(@.r) && exists(@.d)
                                || @.t.type() != "string"
                                || @.i.type() != "number" || @.i.floor() != @.i
                                || @.r.type() != "number" && @.r.type() != "string"
                                || @.d.type() != "number" || @.d.floor() != @.d)'
$$;
