-- Demo archive: subcontractors of the offer header.
INSERT INTO TERZISTA (IDTERZISTA, DESCRIZIONE) VALUES (1, 'Demo Carpenteria Nord');
INSERT INTO TERZISTA (IDTERZISTA, DESCRIZIONE) VALUES (2, 'Demo Lamiere Sud');
INSERT INTO TERZISTA (IDTERZISTA, DESCRIZIONE) VALUES (5, 'Produzione interna');
