-- Demo texts of the coils' inlet air taken from the air treatment and of the check's required value.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29070, 'Nessun trattamento aria ha ancora raggiunto la batteria: calcolare prima il trattamento aria', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47230, 'Potenza kcal/h', '');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29070, 'No air treatment has reached the heater yet: calculate the air treatment first', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47230, 'Capacity kcal/h', '');
