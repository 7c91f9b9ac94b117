-- Record service: one database holding every account's default datastore.
-- An account is a login role in the group role velkin_account; row-level
-- security keeps each role to its own rows. Run as a superuser, once, in the
-- service's database.

CREATE ROLE velkin_account NOLOGIN;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
CREATE SCHEMA cloud;
GRANT USAGE ON SCHEMA cloud TO velkin_account;

-- A field map holds typed values: {"name": {"t": text} | {"i": integer} |
-- {"r": real} | {"d": whole milliseconds since the epoch}}. A real that JSON
-- cannot carry (not a number, infinite) is written as text.
CREATE FUNCTION cloud.valid_fields(fields jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT jsonb_typeof(fields) = 'object'
       AND NOT EXISTS (
            SELECT 1 FROM jsonb_each(fields) AS f(name, value)
            WHERE jsonb_typeof(f.value) <> 'object'
               OR (SELECT count(*) FROM jsonb_object_keys(f.value)) <> 1
               OR NOT coalesce(
                       jsonb_typeof(f.value -> 't') = 'string'
                    OR (jsonb_typeof(f.value -> 'i') = 'number'
                        AND (f.value ->> 'i')::numeric = trunc((f.value ->> 'i')::numeric))
                    OR jsonb_typeof(f.value -> 'r') IN ('number', 'string')
                    OR (jsonb_typeof(f.value -> 'd') = 'number'
                        AND (f.value ->> 'd')::numeric = trunc((f.value ->> 'd')::numeric)), false))
$$;

-- The head revision of each datastore and the account's display name.
CREATE TABLE cloud.accounts (
    owner        name   PRIMARY KEY DEFAULT current_user,
    display_name text   NOT NULL DEFAULT '',
    revision     bigint NOT NULL DEFAULT 0
);

CREATE TABLE cloud.records (
    owner      name    NOT NULL DEFAULT current_user,
    table_name text    NOT NULL CHECK (table_name <> ''),
    record_id  text    NOT NULL CHECK (record_id <> ''),
    fields     jsonb   NOT NULL DEFAULT '{}' CHECK (cloud.valid_fields(fields)),
    deleted    boolean NOT NULL DEFAULT false,
    revision   bigint  NOT NULL,
    PRIMARY KEY (owner, table_name, record_id)
);

-- Change log: which records each revision changed, and from which device.
CREATE TABLE cloud.changes (
    owner      name   NOT NULL DEFAULT current_user,
    revision   bigint NOT NULL,
    device     text   NOT NULL,
    table_name text   NOT NULL,
    record_id  text   NOT NULL,
    PRIMARY KEY (owner, revision, table_name, record_id)
);

ALTER TABLE cloud.accounts ENABLE ROW LEVEL SECURITY;
ALTER TABLE cloud.records ENABLE ROW LEVEL SECURITY;
ALTER TABLE cloud.changes ENABLE ROW LEVEL SECURITY;
CREATE POLICY own_account ON cloud.accounts USING (owner = current_user) WITH CHECK (owner = current_user);
CREATE POLICY own_records ON cloud.records USING (owner = current_user) WITH CHECK (owner = current_user);
CREATE POLICY own_changes ON cloud.changes USING (owner = current_user) WITH CHECK (owner = current_user);

GRANT SELECT, UPDATE (revision) ON cloud.accounts TO velkin_account;
GRANT SELECT, INSERT, UPDATE ON cloud.records TO velkin_account;
GRANT SELECT, INSERT ON cloud.changes TO velkin_account;

-- The channel a client listens on for its datastore (a digest, since a role
-- name may fill the whole length a channel name may have). A notification
-- carries the new revision and the device that made it, never record data.
CREATE FUNCTION cloud.channel() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT 'velkin_' || md5(current_user::text) $$;

-- One sync of a device: applies its changes as one revision, field by field,
-- the last arrival winning; a write to a deleted record is dropped and a write
-- that changes nothing makes no revision. The changes come as four arrays of
-- one length: table, record id, operation ("i" | "u" | "d") and the written
-- fields as the text of a field map (ignored for "d"). Each field map is read
-- on its own, so a large first upload is never held as one JSON document.
-- Then returns {"revision": head, "records": [[table, id, deleted, fields], ...]}
-- holding every record other devices changed after revision p_since.
-- The working memory holds a large first upload (thousands of records) in
-- memory instead of spilling it to temporary files.
CREATE FUNCTION cloud.sync(p_device text, p_since bigint, p_tables text[], p_ids text[], p_ops text[],
                           p_fields text[]) RETURNS jsonb
LANGUAGE plpgsql SET work_mem = '32MB' AS $$
DECLARE
    head    bigint;
    touched bigint := 0;
    batch   integer := coalesce(cardinality(p_tables), 0);
BEGIN
    IF p_device IS NULL OR p_device = '' THEN
        RAISE EXCEPTION 'a device is required';
    END IF;
    IF coalesce(cardinality(p_ids), 0) <> batch OR coalesce(cardinality(p_ops), 0) <> batch
       OR coalesce(cardinality(p_fields), 0) <> batch THEN
        RAISE EXCEPTION 'the change arrays differ in length';
    END IF;
    -- The account row's lock orders every sync of one datastore.
    SELECT a.revision INTO head FROM cloud.accounts a WHERE a.owner = current_user FOR UPDATE;
    IF head IS NULL THEN
        RAISE EXCEPTION 'no datastore for account %', current_user;
    END IF;

    IF batch > 0 THEN
        WITH c AS (
            SELECT x.t, x.id, x.op, coalesce(x.f::jsonb, '{}') AS f
            FROM unnest(p_tables, p_ids, p_ops, p_fields) AS x(t, id, op, f)
        ), ins AS (
            INSERT INTO cloud.records AS r (table_name, record_id, fields, revision)
            SELECT c.t, c.id, c.f, head + 1 FROM c WHERE c.op = 'i'
            ON CONFLICT (owner, table_name, record_id) DO UPDATE
                SET fields = r.fields || excluded.fields, revision = excluded.revision
                WHERE NOT r.deleted AND r.fields || excluded.fields <> r.fields
            RETURNING r.table_name, r.record_id
        ), upd AS (
            UPDATE cloud.records r SET fields = r.fields || c.f, revision = head + 1
            FROM c
            WHERE c.op = 'u' AND r.owner = current_user AND r.table_name = c.t AND r.record_id = c.id
              AND NOT r.deleted AND r.fields || c.f <> r.fields
            RETURNING r.table_name, r.record_id
        ), del AS (
            UPDATE cloud.records r SET fields = '{}', deleted = true, revision = head + 1
            FROM c
            WHERE c.op = 'd' AND r.owner = current_user AND r.table_name = c.t AND r.record_id = c.id
              AND NOT r.deleted
            RETURNING r.table_name, r.record_id
        )
        INSERT INTO cloud.changes (revision, device, table_name, record_id)
        SELECT head + 1, p_device, t.table_name, t.record_id
        FROM (SELECT * FROM ins UNION ALL SELECT * FROM upd UNION ALL SELECT * FROM del) t;
        GET DIAGNOSTICS touched = ROW_COUNT;
    END IF;

    IF touched > 0 THEN
        head := head + 1;
        UPDATE cloud.accounts SET revision = head WHERE owner = current_user;
        PERFORM pg_notify(cloud.channel(), head || ' ' || p_device);
    END IF;

    -- Driven by the change log: each record changed since p_since is looked
    -- up by its key, once. The planner knows nothing of a new account's rows,
    -- so a join it could reorder may scan the whole log for every record.
    RETURN jsonb_build_object(
        'revision', head,
        'records', coalesce((
            SELECT jsonb_agg(k.record ORDER BY k.table_name, k.record_id) FILTER (WHERE k.record IS NOT NULL)
            FROM (SELECT ch.table_name, ch.record_id,
                         (SELECT jsonb_build_array(r.table_name, r.record_id, r.deleted, r.fields)
                          FROM cloud.records r
                          WHERE r.owner = current_user AND r.table_name = ch.table_name
                            AND r.record_id = ch.record_id AND NOT (p_since = 0 AND r.deleted)) AS record
                  FROM cloud.changes ch
                  WHERE ch.owner = current_user AND ch.revision > p_since AND ch.device <> p_device
                  GROUP BY ch.table_name, ch.record_id) k), '[]'::jsonb));
END
$$;

GRANT EXECUTE ON FUNCTION cloud.sync(text, bigint, text[], text[], text[], text[]), cloud.channel()
    TO velkin_account;
