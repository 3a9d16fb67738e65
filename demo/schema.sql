-- The sample dealership database.
CREATE TABLE IF NOT EXISTS customer (
  cust_id    INTEGER PRIMARY KEY,
  cust_name  TEXT NOT NULL,
  phone      TEXT
);
CREATE TABLE IF NOT EXISTS vehicle (
  vin        TEXT PRIMARY KEY,
  model      TEXT NOT NULL,
  cust_id    INTEGER REFERENCES customer(cust_id),
  price      NUMERIC,
  sold_on    DATE
);
CREATE TABLE IF NOT EXISTS pbcatcol (
  pbc_tnam   TEXT NOT NULL,
  pbc_ownr   TEXT NOT NULL DEFAULT 'dbo',
  pbc_cnam   TEXT NOT NULL,
  pbc_hdr    TEXT,
  PRIMARY KEY (pbc_tnam, pbc_ownr, pbc_cnam)
);
INSERT OR IGNORE INTO customer VALUES (1, '张伟', '13800000001'), (2, '李娜', '13900000002');
INSERT OR IGNORE INTO vehicle VALUES
  ('LSVAU2180N2000001', '帕萨特', 1, 189000.00, '2026-03-15'),
  ('LSVAU2180N2000002', '途观', 2, 226500.50, '2026-06-01');
INSERT OR IGNORE INTO pbcatcol (pbc_tnam, pbc_cnam, pbc_hdr) VALUES
  ('vehicle', 'vin', '车架号'), ('vehicle', 'model', '车型'), ('vehicle', 'price', '价格');
