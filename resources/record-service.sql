-- Record service: one database holding every account's default datastore.
-- An account is a login role in the group role velkin_account; row-level
-- security keeps each role to its own rows. Run as a superuser, once, in the
-- service's database (psql -f); the field-map check is in
-- record-service-fields.sql and the sync in record-service-sync.sql, which
-- `scripts/record-service upgrade` runs again to bring a service made by an
-- earlier version up to date.

CREATE ROLE velkin_account NOLOGIN;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
CREATE SCHEMA cloud;
GRANT USAGE ON SCHEMA cloud TO velkin_account;

\ir record-service-fields.sql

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

\ir record-service-sync.sql
