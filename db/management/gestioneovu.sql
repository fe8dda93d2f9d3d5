-- Demo schema of the factory's management database (PostgreSQL), the part of it that the
-- production-order transfer writes: job-order headers, their rows (one per unit), the bill of
-- materials of each row, the articles and their categories, and the two procedures that
-- complete an order. The real management system has its own; this one is demo data made for
-- this program. Keys come from sequences; a job number is unique within its year and is taken
-- from dbo_comnumeri by the database itself. Run as one script (the functions hold ";").

CREATE TABLE dbo_categoria (
  idcategoria SERIAL PRIMARY KEY,
  codcat VARCHAR(20) NOT NULL UNIQUE,
  descr VARCHAR(255) NOT NULL DEFAULT '',
  standard INTEGER NOT NULL DEFAULT 1      -- 1 standard material, 2 ordered for the job
);

CREATE TABLE dbo_articolo (
  idarticolo SERIAL PRIMARY KEY,
  codiceint VARCHAR(50) NOT NULL DEFAULT '',
  descr VARCHAR(255) NOT NULL DEFAULT '',
  idcategoria INTEGER NOT NULL DEFAULT 0,
  idcategoria2 INTEGER NOT NULL DEFAULT 0,
  qtascorta NUMERIC(19,4) NOT NULL DEFAULT 0,
  unitaprezzo INTEGER NOT NULL DEFAULT 0,
  codforstd INTEGER NOT NULL DEFAULT 0,
  inseritogest INTEGER NOT NULL DEFAULT 0,
  prezzo NUMERIC(19,4) NOT NULL DEFAULT 0,
  note VARCHAR(255) NOT NULL DEFAULT ''
);
CREATE INDEX dbo_articolo_codiceint ON dbo_articolo (codiceint);
CREATE INDEX dbo_articolo_descr ON dbo_articolo (descr);

CREATE TABLE dbo_comtesta (
  idcommessa SERIAL PRIMARY KEY,
  anno INTEGER NOT NULL,
  commessa INTEGER NOT NULL,
  cliente VARCHAR(50) NOT NULL DEFAULT '',
  compilatoil TIMESTAMP,
  compilatoda VARCHAR(50) NOT NULL DEFAULT '',
  rifcliente VARCHAR(255) NOT NULL DEFAULT '',
  idagenzia INTEGER NOT NULL DEFAULT 0,
  lavora INTEGER NOT NULL DEFAULT 0,
  UNIQUE (anno, commessa)
);

-- The last job number handed out per year.
CREATE TABLE dbo_comnumeri (
  anno INTEGER PRIMARY KEY,
  ultimo INTEGER NOT NULL
);

CREATE TABLE dbo_comrighe (
  idcomm23 SERIAL PRIMARY KEY,
  idcommessa INTEGER NOT NULL REFERENCES dbo_comtesta (idcommessa) ON DELETE CASCADE,
  qta INTEGER NOT NULL DEFAULT 0,
  riferimento VARCHAR(255) NOT NULL DEFAULT '',
  modello VARCHAR(50) NOT NULL DEFAULT '',
  val NUMERIC(19,2) NOT NULL DEFAULT 0,
  datains TIMESTAMP,
  commessariga VARCHAR(50) NOT NULL DEFAULT '',
  attivaf INTEGER NOT NULL DEFAULT -1,
  terzista INTEGER NOT NULL DEFAULT 0,
  aggiornata INTEGER NOT NULL DEFAULT 0    -- set by aggiornarigadbase
);

CREATE TABLE dbo_dbase (
  indice SERIAL PRIMARY KEY,
  componentestd INTEGER NOT NULL DEFAULT 0,
  idcategoria INTEGER NOT NULL DEFAULT 0,
  idarticolo INTEGER NOT NULL REFERENCES dbo_articolo (idarticolo),
  qtarichiesta NUMERIC(19,4) NOT NULL DEFAULT 0,
  idcomm23 INTEGER NOT NULL REFERENCES dbo_comrighe (idcomm23) ON DELETE CASCADE,
  idcommessa INTEGER NOT NULL REFERENCES dbo_comtesta (idcommessa) ON DELETE CASCADE,
  daordinare INTEGER NOT NULL DEFAULT 0,
  prezzocompnostd NUMERIC(19,4) NOT NULL DEFAULT 0,
  consegnarichiesta DATE,
  consegnaconcordata DATE
);

-- Material needs of a job order, one row per article, filled by sommaqtamateriali.
CREATE TABLE dbo_fabbisogno (
  idcommessa INTEGER NOT NULL REFERENCES dbo_comtesta (idcommessa) ON DELETE CASCADE,
  idarticolo INTEGER NOT NULL REFERENCES dbo_articolo (idarticolo),
  qtatotale NUMERIC(19,4) NOT NULL,
  PRIMARY KEY (idcommessa, idarticolo)
);

-- The next job number of a year: one above the last handed out and above every stored one.
-- The row lock of the update makes two transfers at once wait for each other.
CREATE FUNCTION ovu_prossima_commessa(p_anno INTEGER) RETURNS INTEGER AS $$
  INSERT INTO dbo_comnumeri AS n (anno, ultimo)
  VALUES (p_anno, (SELECT COALESCE(MAX(commessa), 0) + 1 FROM dbo_comtesta WHERE anno = p_anno))
  ON CONFLICT (anno) DO UPDATE
    SET ultimo = GREATEST(n.ultimo + 1, (SELECT COALESCE(MAX(commessa), 0) + 1 FROM dbo_comtesta WHERE anno = p_anno))
  RETURNING ultimo;
$$ LANGUAGE sql;

-- The number the next order of a year would get, without taking it (the dialog's proposal).
CREATE FUNCTION ovu_proposta_commessa(p_anno INTEGER) RETURNS INTEGER AS $$
  SELECT GREATEST(COALESCE((SELECT ultimo FROM dbo_comnumeri WHERE anno = p_anno), 0),
                  COALESCE((SELECT MAX(commessa) FROM dbo_comtesta WHERE anno = p_anno), 0)) + 1;
$$ LANGUAGE sql STABLE;

-- Completes the rows of a job order: every row of the header is marked updated and every bill
-- of materials row gets its agreed delivery (the requested one where none is agreed yet).
-- An order without rows is an error.
CREATE FUNCTION aggiornarigadbase(p_idcommessa INTEGER) RETURNS INTEGER AS $$
DECLARE
  n INTEGER;
BEGIN
  UPDATE dbo_comrighe SET aggiornata = 1 WHERE idcommessa = p_idcommessa;
  GET DIAGNOSTICS n = ROW_COUNT;
  IF n = 0 THEN
    RAISE EXCEPTION 'job order % has no rows', p_idcommessa;
  END IF;
  UPDATE dbo_dbase SET consegnaconcordata = consegnarichiesta
   WHERE idcommessa = p_idcommessa AND consegnaconcordata IS NULL;
  RETURN n;
END;
$$ LANGUAGE plpgsql;

-- Sums the required quantities of a job order per article into its material needs.
CREATE FUNCTION sommaqtamateriali(p_idcommessa INTEGER) RETURNS INTEGER AS $$
DECLARE
  n INTEGER;
BEGIN
  DELETE FROM dbo_fabbisogno WHERE idcommessa = p_idcommessa;
  INSERT INTO dbo_fabbisogno (idcommessa, idarticolo, qtatotale)
    SELECT p_idcommessa, idarticolo, SUM(qtarichiesta) FROM dbo_dbase
     WHERE idcommessa = p_idcommessa GROUP BY idarticolo;
  GET DIAGNOSTICS n = ROW_COUNT;
  RETURN n;
END;
$$ LANGUAGE plpgsql;

-- Demo categories.
INSERT INTO dbo_categoria (codcat, descr, standard) VALUES ('PAN', 'Demo: pannelli', 2);
INSERT INTO dbo_categoria (codcat, descr, standard) VALUES ('STR', 'Demo: struttura', 1);
INSERT INTO dbo_categoria (codcat, descr, standard) VALUES ('VEN', 'Demo: ventilatori', 2);
