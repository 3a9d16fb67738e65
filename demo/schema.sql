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
-- Column layout schemes: one row per column of an operator's (czy) scheme
-- for one DataWindow object (dwname), in the numeric order of xh.
CREATE TABLE IF NOT EXISTS dwset (
  id         INTEGER PRIMARY KEY AUTOINCREMENT,
  xh         VARCHAR(10),
  czy        VARCHAR(10),
  dwname     VARCHAR(50),
  colname    VARCHAR(50),
  coltext    VARCHAR(50),
  colwidth   VARCHAR(10),
  colvisible VARCHAR(1)
);
INSERT OR IGNORE INTO customer VALUES (1, '张伟', '13800000001'), (2, '李娜', '13900000002');
INSERT OR IGNORE INTO vehicle VALUES
  ('LSVAU2180N2000001', '帕萨特', 1, 189000.00, '2026-03-15'),
  ('LSVAU2180N2000002', '途观', 2, 226500.50, '2026-06-01');
INSERT OR IGNORE INTO pbcatcol (pbc_tnam, pbc_cnam, pbc_hdr) VALUES
  ('vehicle', 'vin', '车架号'), ('vehicle', 'model', '车型'), ('vehicle', 'price', '价格');
-- The models a vehicle can be, for the drop-down of the vehicle grid.
CREATE TABLE IF NOT EXISTS vehicle_model (
  model_name TEXT PRIMARY KEY,
  brand      TEXT NOT NULL
);
-- Stored edit styles: the rows of one style by pbe_name, in pbe_seqn order.
-- pbe_type 88 is a drop-down grid (object, data column, display column and
-- "width," in pbe_work), 85 a check box (text, on, off), 87 a drop-down list
-- (a first row, then display text and data value by turns).
CREATE TABLE IF NOT EXISTS pbcatedt (
  pbe_name   TEXT NOT NULL,
  pbe_edit   TEXT,
  pbe_type   INTEGER NOT NULL,
  pbe_cntr   INTEGER NOT NULL DEFAULT 0,
  pbe_seqn   INTEGER NOT NULL,
  pbe_flag   INTEGER NOT NULL DEFAULT 0,
  pbe_work   TEXT,
  PRIMARY KEY (pbe_name, pbe_seqn)
);
INSERT OR IGNORE INTO vehicle_model VALUES
  ('帕萨特', '大众'), ('途观', '大众'), ('迈腾', '大众'), ('凯美瑞', '丰田'), ('雅阁', '本田');
INSERT OR IGNORE INTO pbcatedt (pbe_name, pbe_edit, pbe_type, pbe_seqn, pbe_work) VALUES
  ('车型', 'd_vehicle_model', 88, 1, NULL),
  ('车型', 'model_name', 88, 2, NULL),
  ('车型', 'model_name', 88, 3, '120,'),
  ('是否', '是', 85, 1, NULL),
  ('是否', 'Y', 85, 2, NULL),
  ('是否', 'N', 85, 3, NULL),
  ('颜色', '颜色', 87, 1, NULL),
  ('颜色', '红色', 87, 2, NULL),
  ('颜色', 'R', 87, 3, NULL),
  ('颜色', '白色', 87, 4, NULL),
  ('颜色', 'W', 87, 5, NULL);
