-- Demo archive: the droplet separator's and the straightener's own pages of the printed offer.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169520, 'Separatore di gocce', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169520, 'Droplet separator', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169521, 'Esecuzione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169521, 'Construction', '');

-- Cost item of the droplet separators and straighteners in the cost summary.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4, 155291, 'Separatori di gocce', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4, 155291, 'Droplet separators', '');

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169522, 'Raddrizzatore di flusso', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169522, 'Flow straightener', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169523, 'Raddrizzatore: telaio', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169523, 'Straightener: frame', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169524, 'Raddrizzatore: alette', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 169524, 'Straightener: fins', '');

-- The coil views' "?" command before any air treatment reached the coil.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47524, 'Nessun trattamento aria ha ancora raggiunto la batteria: calcolare prima il trattamento aria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47524, 'No air treatment has reached the coil yet: calculate the air treatment first', '');

-- The coil views' make list.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 165820, 'Marca', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 165820, 'Make', '');
