-- The sync of the record service. Run as a superuser in the service's
-- database after record-service.sql, which includes it; running it again on a
-- service made by an earlier version brings that service up to date and
-- keeps every record.

-- When each field of a record was last written: {"name": milliseconds since
-- the epoch}, the time of the write that set it. Records written before the
-- column came have none, and their first write takes every field it holds.
ALTER TABLE cloud.records ADD COLUMN IF NOT EXISTS stamps jsonb NOT NULL DEFAULT '{}';

-- The time of a write: the latest date among its fields (a record's change
-- time travels as a date field); a write without one counts as of the
-- latest time the record holds, and so as the latest write.
CREATE OR REPLACE FUNCTION cloud.write_time(written jsonb, stamps jsonb) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(
        (SELECT max((v ->> 'd')::bigint) FROM jsonb_each(written) AS w(k, v) WHERE v ? 'd'),
        (SELECT max(s::bigint) FROM jsonb_each_text(stamps) AS t(k, s)),
        0)
$$;

-- The written fields that win over the stored ones: those no later write
-- has set. Of two writes of one time the later arrival wins.
CREATE OR REPLACE FUNCTION cloud.winning_fields(written jsonb, stamps jsonb, at bigint) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(jsonb_object_agg(w.k, w.v), '{}'::jsonb)
    FROM jsonb_each(written) AS w(k, v)
    WHERE coalesce((stamps ->> w.k)::bigint, at) <= at
$$;

-- The stamps of fields written at one time.
CREATE OR REPLACE FUNCTION cloud.stamps_of(fields jsonb, at bigint) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(jsonb_object_agg(k, at), '{}'::jsonb) FROM jsonb_object_keys(fields) AS f(k)
$$;

-- One sync of a device: applies its changes as one revision, field by field:
-- a field takes the written value unless a later write (by the time the
-- write carries) has set it, so that two devices' edits of one record made
-- apart merge alike whichever arrives first. A write to a deleted record is
-- dropped and a write that changes nothing makes no revision. The changes
-- come as four arrays of one length: table, record id, operation ("i" | "u"
-- | "d") and the written fields as the text of a field map (ignored for
-- "d"). Each field map is read on its own, so a large first upload is never
-- held as one JSON document.
-- Then returns {"revision": head, "records": [[table, id, deleted, fields], ...]}
-- holding every record other devices changed after revision p_since, and
-- every record of this device's changes that kept a field it wrote, so that
-- the device's copy holds what the service holds.
-- The working memory holds a large first upload (thousands of records) in
-- memory instead of spilling it to temporary files. The plans are generic:
-- the change arrays stay parameters instead of being copied into each plan
-- as constants, which for a large upload costs more than the plan gains.
CREATE OR REPLACE FUNCTION cloud.sync(p_device text, p_since bigint, p_tables text[], p_ids text[], p_ops text[],
                                      p_fields text[]) RETURNS jsonb
LANGUAGE plpgsql SET work_mem = '32MB' SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    head        bigint;
    touched     bigint := 0;
    batch       integer := coalesce(cardinality(p_tables), 0);
    kept_tables text[] := '{}';
    kept_ids    text[] := '{}';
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
            INSERT INTO cloud.records AS r (table_name, record_id, fields, stamps, revision)
            -- A new record's stamps, stamps_of(f, write_time(f, '{}')) written
            -- out inline in one pass over its fields: for a large upload the
            -- function calls cost more than the work they do.
            SELECT c.t, c.id, c.f,
                   (SELECT coalesce(jsonb_object_agg(e.k, e.at), '{}')
                    FROM (SELECT e.k, coalesce(max((e.v ->> 'd')::bigint) FILTER (WHERE e.v ? 'd') OVER (), 0) AS at
                          FROM jsonb_each(c.f) AS e(k, v)) e),
                   head + 1
            FROM c WHERE c.op = 'i'
            ON CONFLICT (owner, table_name, record_id) DO UPDATE
                SET fields = r.fields || cloud.winning_fields(excluded.fields, r.stamps,
                                                              cloud.write_time(excluded.fields, '{}')),
                    stamps = r.stamps || cloud.stamps_of(
                        cloud.winning_fields(excluded.fields, r.stamps, cloud.write_time(excluded.fields, '{}')),
                        cloud.write_time(excluded.fields, '{}')),
                    revision = excluded.revision
                WHERE NOT r.deleted
                  AND r.fields || cloud.winning_fields(excluded.fields, r.stamps,
                                                       cloud.write_time(excluded.fields, '{}')) <> r.fields
            RETURNING r.table_name, r.record_id
        ), w AS (
            SELECT c.t, c.id, c.f, cloud.winning_fields(c.f, r.stamps, cloud.write_time(c.f, r.stamps)) AS won,
                   cloud.write_time(c.f, r.stamps) AS at
            FROM c JOIN cloud.records r
              ON r.owner = current_user AND r.table_name = c.t AND r.record_id = c.id
            WHERE c.op = 'u' AND NOT r.deleted
        ), upd AS (
            UPDATE cloud.records r SET fields = r.fields || w.won, stamps = r.stamps || cloud.stamps_of(w.won, w.at),
                                       revision = head + 1
            FROM w
            WHERE r.owner = current_user AND r.table_name = w.t AND r.record_id = w.id
              AND r.fields || w.won <> r.fields
            RETURNING r.table_name, r.record_id
        ), del AS (
            UPDATE cloud.records r SET fields = '{}', stamps = '{}', deleted = true, revision = head + 1
            FROM c
            WHERE c.op = 'd' AND r.owner = current_user AND r.table_name = c.t AND r.record_id = c.id
              AND NOT r.deleted
            RETURNING r.table_name, r.record_id
        ), logged AS (
            INSERT INTO cloud.changes (revision, device, table_name, record_id)
            SELECT head + 1, p_device, t.table_name, t.record_id
            FROM (SELECT * FROM ins UNION ALL SELECT * FROM upd UNION ALL SELECT * FROM del) t
            RETURNING 1
        )
        SELECT (SELECT count(*) FROM logged),
               coalesce((SELECT array_agg(w.t ORDER BY w.t, w.id) FROM w WHERE w.won <> w.f), '{}'),
               coalesce((SELECT array_agg(w.id ORDER BY w.t, w.id) FROM w WHERE w.won <> w.f), '{}')
        INTO touched, kept_tables, kept_ids;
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
                  FROM (SELECT l.table_name, l.record_id
                        FROM cloud.changes l
                        WHERE l.owner = current_user AND l.revision > p_since AND l.device <> p_device
                        UNION
                        SELECT u.t, u.id FROM unnest(kept_tables, kept_ids) AS u(t, id)) ch) k), '[]'::jsonb));
END
$$;

GRANT EXECUTE ON FUNCTION cloud.sync(text, bigint, text[], text[], text[], text[]), cloud.channel()
    TO velkin_account;
