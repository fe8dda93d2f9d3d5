-- Demo cost items of the cost breakdown: the casing, labour and packing are made in house
-- (interno -1), the rest is bought in. Not any manufacturer's split.
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155005, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155315, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155316, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155317, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155318, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155319, 0);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155321, 0);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155326, 0);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155327, -1);
INSERT INTO riepilogoeco (iddescr, interno) VALUES (155335, -1);
