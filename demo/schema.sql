-- The sample dealership database, for SQLite and PostgreSQL alike: every
-- statement ends with ";" at the end of a line, and {identity key} stands
-- for each database's own key that it numbers itself.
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
  id         {identity key},
  xh         VARCHAR(10),
  czy        VARCHAR(10),
  dwname     VARCHAR(50),
  colname    VARCHAR(50),
  coltext    VARCHAR(50),
  colwidth   VARCHAR(10),
  colvisible VARCHAR(1)
);
INSERT INTO customer VALUES (1, '张伟', '13800000001'), (2, '李娜', '13900000002') ON CONFLICT DO NOTHING;
INSERT INTO vehicle VALUES
  ('LSVAU2180N2000001', '帕萨特', 1, 189000.00, '2026-03-15'),
  ('LSVAU2180N2000002', '途观', 2, 226500.50, '2026-06-01') ON CONFLICT DO NOTHING;
INSERT INTO pbcatcol (pbc_tnam, pbc_cnam, pbc_hdr) VALUES
  ('vehicle', 'vin', '车架号'), ('vehicle', 'model', '车型'), ('vehicle', 'price', '价格') ON CONFLICT DO NOTHING;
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
INSERT INTO vehicle_model VALUES
  ('帕萨特', '大众'), ('途观', '大众'), ('迈腾', '大众'), ('凯美瑞', '丰田'), ('雅阁', '本田') ON CONFLICT DO NOTHING;
INSERT INTO pbcatedt (pbe_name, pbe_edit, pbe_type, pbe_seqn, pbe_work) VALUES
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
  ('颜色', 'W', 87, 5, NULL) ON CONFLICT DO NOTHING;
-- Programs: ids of 3 characters per level, a child's id beginning with its
-- parent's. A program's add, modify and delete rights are its children
-- named 新增, 修改 and 删除.
CREATE TABLE IF NOT EXISTS sys_program (
  program_id   VARCHAR(20) PRIMARY KEY,
  parent_id    VARCHAR(20),
  program_name VARCHAR(50) NOT NULL
);
-- The employees; sys_right names them by emp_name.
CREATE TABLE IF NOT EXISTS sys_employee (
  emp_no       VARCHAR(10) PRIMARY KEY,
  emp_name     VARCHAR(30) NOT NULL UNIQUE
);
-- One row for each program an employee may use.
CREATE TABLE IF NOT EXISTS sys_right (
  program_id   VARCHAR(20) NOT NULL,
  emp_id       VARCHAR(30) NOT NULL,
  PRIMARY KEY (program_id, emp_id)
);
-- Database users and their group. SQLite knows no logins: the row with
-- is_current 1 is the user this connection works as.
CREATE TABLE IF NOT EXISTS sys_user (
  user_id      INTEGER PRIMARY KEY,
  user_name    VARCHAR(30) NOT NULL,
  group_id     INTEGER,
  is_current   INTEGER NOT NULL DEFAULT 0
);
-- Menu security of a user and of a group: security 1 enables the item
-- (menuitem, a lower-case class name) of the menu of the application.
CREATE TABLE IF NOT EXISTS sys_user_security (
  user_id      INTEGER NOT NULL,
  application  VARCHAR(40) NOT NULL,
  menu         VARCHAR(40) NOT NULL,
  menuitem     VARCHAR(40) NOT NULL,
  security     INTEGER,
  PRIMARY KEY (user_id, application, menu, menuitem)
);
CREATE TABLE IF NOT EXISTS sys_group_security (
  group_id     INTEGER NOT NULL,
  application  VARCHAR(40) NOT NULL,
  menu         VARCHAR(40) NOT NULL,
  menuitem     VARCHAR(40) NOT NULL,
  security     INTEGER,
  PRIMARY KEY (group_id, application, menu, menuitem)
);
INSERT INTO sys_program VALUES
  ('001', NULL, '销售管理'),
  ('001001', '001', '车辆销售'),
  ('001001001', '001001', '新增'),
  ('001001002', '001001', '修改'),
  ('001001003', '001001', '删除'),
  ('001002', '001', '销售报表'),
  ('001002001', '001002', '日销售报表'),
  ('001002002', '001002', '月销售报表'),
  ('002', NULL, '维修管理'),
  ('002001', '002', '维修工单'),
  ('002001001', '002001', '新增'),
  ('002001002', '002001', '修改'),
  ('002001003', '002001', '删除'),
  ('003', NULL, '系统管理'),
  ('003001', '003', '权限设置') ON CONFLICT DO NOTHING;
INSERT INTO sys_employee VALUES ('E001', '张伟'), ('E002', '李娜') ON CONFLICT DO NOTHING;
INSERT INTO sys_right VALUES
  ('001', '张伟'), ('001001', '张伟'), ('001001001', '张伟'), ('001001002', '张伟'),
  ('001002', '张伟'), ('002', '张伟'), ('002001', '张伟'), ('002001001', '张伟'),
  ('002', '李娜'), ('002001', '李娜'), ('002001002', '李娜') ON CONFLICT DO NOTHING;
INSERT INTO sys_user VALUES (1, 'dbo', 1, 1), (2, 'clerk', 2, 0) ON CONFLICT DO NOTHING;
INSERT INTO sys_user_security VALUES
  (1, 'dealer', 'm_dealer_main', 'm_system', 1),
  (2, 'dealer', 'm_dealer_main', 'm_system', 0) ON CONFLICT DO NOTHING;
INSERT INTO sys_group_security VALUES
  (1, 'dealer', 'm_dealer_main', 'm_sales', 1),
  (1, 'dealer', 'm_dealer_main', 'm_repair', 1),
  (2, 'dealer', 'm_dealer_main', 'm_sales', 1),
  (2, 'dealer', 'm_dealer_main', 'm_repair', 0) ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS table_sms (
  id INTEGER PRIMARY KEY,
  smsuser VARCHAR(40),
  smspassword VARCHAR(40)
);
INSERT INTO table_sms VALUES (101, ' dealer_sms ', 'demo-sms-2027') ON CONFLICT DO NOTHING;
-- Service visits of the vehicles: the Word export's nested report.
CREATE TABLE IF NOT EXISTS service_visit (
  visit_id   INTEGER PRIMARY KEY,
  vin        TEXT NOT NULL REFERENCES vehicle(vin),
  visit_on   DATE NOT NULL,
  work       TEXT
);
INSERT INTO service_visit VALUES
  (1, 'LSVAU2180N2000001', '2026-04-20', '首次保养'),
  (2, 'LSVAU2180N2000001', '2026-10-18', '更换机油和机滤'),
  (3, 'LSVAU2180N2000002', '2026-07-01', '首次保养') ON CONFLICT DO NOTHING;
